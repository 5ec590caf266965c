#include "amounts.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// Any text a money box may hold: the reader takes it, and what the writer makes of a finite
// result reads back as the same amount.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    bool found = false;
    const double value = LeadingNumber(text, &found);
    if (!found && value != 0)
        std::abort();
    if (!std::isfinite(value))
        return 0;
    const QString written = AmountText(value);
    bool foundAgain = false;
    if (AmountText(LeadingNumber(written, &foundAgain)) != written || !foundAgain)
        std::abort();
    return 0;
}
