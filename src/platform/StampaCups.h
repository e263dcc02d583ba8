#pragma once

#include <QImage>
#include <QString>

namespace vornel {

// Prints the image as a one-page PDF document on the paper of the system's default print
// destination, as a job titled `titolo` with the destination's own options. Every request goes to
// the print service on a connection of its own, and a service that stops answering ends the print
// within about ten seconds. False when libcups is missing, when there is no default destination,
// when it is stopped, or when the service does not take the job.
bool stampaImmagine(const QImage& immagine, const QString& titolo);

}  // namespace vornel
