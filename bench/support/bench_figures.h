#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>
#include <vector>

// The benchmarks' timings and the table they print them in.

// Milliseconds of each repetition.
using Samples = std::vector<double>;

double Percentile(Samples samples, double fraction);

template <class Body> double Milliseconds(Body &&body)
{
    QElapsedTimer timer;
    timer.start();
    body();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The heading of the median / p95 / max columns.
void PrintHeader(QTextStream &out);
// One figure; with a goal, whether its median meets it.
void PrintRow(QTextStream &out, const QString &what, const Samples &samples,
              const QString &goal = {}, double goalMs = 0);
