#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>

namespace vornel {

// Makes the PDF document to print on a page laid out as given; empty when it cannot.
using DocumentoPdf = std::function<QByteArray(const QPageLayout& pagina)>;

// Prints one PDF document, made by `documento` for the paper of the system's default print
// destination, on that destination as a job titled `titolo` with the destination's own options.
// Every request goes to the print service on a connection of its own, and a service that stops
// answering ends the print within about ten seconds. False when libcups is missing, when there is
// no default destination, when it is stopped, or when the service does not take the job.
bool stampaPdf(const QString& titolo, const DocumentoPdf& documento);

}  // namespace vornel
