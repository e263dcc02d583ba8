#pragma once

#include <cups/cups.h>

namespace vornel {

// The functions of libcups that printing uses. The program does not link libcups, which brings
// TLS, Kerberos and DNS-SD libraries with it: they are taken from the library at the first print.
struct LibreriaCups {
    decltype(&::cupsServer) cupsServer;
    decltype(&::ippPort) ippPort;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpGetFd) httpGetFd;
    decltype(&::httpClose) httpClose;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest;
    decltype(&::cupsFreeDests) cupsFreeDests;
    decltype(&::cupsGetOption) cupsGetOption;
    decltype(&::cupsCopyDestInfo) cupsCopyDestInfo;
    decltype(&::cupsFreeDestInfo) cupsFreeDestInfo;
    decltype(&::pwgMediaForPPD) pwgMediaForPPD;
    decltype(&::cupsGetDestMediaByName) cupsGetDestMediaByName;
    decltype(&::cupsGetDestMediaDefault) cupsGetDestMediaDefault;
    decltype(&::cupsCreateDestJob) cupsCreateDestJob;
    decltype(&::cupsStartDestDocument) cupsStartDestDocument;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::cupsFinishDestDocument) cupsFinishDestDocument;
    decltype(&::cupsCancelDestJob) cupsCancelDestJob;
};

// libcups, loaded at the first call and kept for the run; nullptr when the library is missing or
// lacks one of the functions.
const LibreriaCups* libreriaCups();

}  // namespace vornel
