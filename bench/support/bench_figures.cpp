/*
 * Turns timing samples into the aligned lines of a table: each figure is picked from the sorted
 * samples by its rank, and the median also decides the verdict against a goal.
 */
#include "bench_figures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int WhatWidth = 44;

} // namespace

double Percentile(Samples samples, double fraction)
{
    std::sort(samples.begin(), samples.end());
    // Nearest rank, with no interpolation: 10 samples at 0.95 give ceil(9.5) = 10, so index 9; the
    // clamp lifts a fraction of 0 to rank 1.
    const auto rank = std::size_t(std::ceil(fraction * double(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

void PrintHeader(QTextStream &out)
{
    out << QStringLiteral("%1 %2 %3 %4   goal (median)\n")
               .arg("", -WhatWidth)
               .arg("median", 9)
               .arg("p95", 9)
               .arg("max", 9);
}

void PrintRow(QTextStream &out, const QString &what, const Samples &samples, const QString &goal,
              double goalMs)
{
    // Kept for the verdict as well as the column; a median equal to goalMs still counts as met.
    const double median = Percentile(samples, 0.5);
    out << QStringLiteral("%1 %2 %3 %4   %5%6\n")
               .arg(what, -WhatWidth)
               .arg(median, 9, 'f', 3)
               .arg(Percentile(samples, 0.95), 9, 'f', 3)
               .arg(Percentile(samples, 1.0), 9, 'f', 3)
               .arg(goal)
               .arg(goal.isEmpty()     ? QString()
                    : median <= goalMs ? "  met"
                                       : "  MISSED");
}
