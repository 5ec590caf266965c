// Makes a case store of many made-up cases for the benchmarks.
//
//   generate_store FOLDER [CASES]      (CASES defaults to 100000)
//
// FOLDER must not hold a qel_221.dat yet: a real case file is never added to or replaced.
// The same number of cases always gives the same store.

#include "bench_store.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        QTextStream(stderr) << "generate_store: usage: generate_store FOLDER [CASES]\n";
        return 1;
    }
    const int cases = arguments.size() == 3 ? arguments[2].toInt() : 100000;
    return GenerateStore(arguments[1], cases) ? 0 : 1;
}
