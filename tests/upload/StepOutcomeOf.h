#pragma once

#include "modules/upload/PhotoTransfer.h"

#include <QObject>
#include <QTest>

#include <optional>

// Waits for a step of the upload (a transfer, the public check) to say it finished, and gives
// what it said: nothing when it did not finish in 30 s or said it more than once.
template <typename Step> std::optional<StepOutcome> outcomeOf(Step& step)
{
    std::optional<StepOutcome> outcome;
    int count = 0;
    const QMetaObject::Connection connection =
        QObject::connect(&step, &Step::finished, &step, [&](const StepOutcome& end) {
            outcome = end;
            ++count;
        });
    (void)QTest::qWaitFor([&] { return count > 0; }, 30'000);
    QTest::qWait(50);
    QObject::disconnect(connection);
    return count == 1 ? outcome : std::nullopt;
}
