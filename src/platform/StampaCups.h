#pragma once

#include <QString>

namespace vornel {

// Hands the PDF file `pdf` to the system's default print destination as one job titled
// `titolo`, with the destination's own options. False when there is no default destination,
// when it is stopped, or when the print service does not take the job.
bool stampaPdf(const QString& pdf, const QString& titolo);

}  // namespace vornel
