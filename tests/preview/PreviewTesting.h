#pragma once

#include "core/compose/AdContent.h"
#include "modules/preview/PreviewWindow.h"
#include "ui/services/ErrorGuard.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

// A preview over entries the test changes at will, with a folder of its own for "View in
// Browser" and limits short enough to wait for.
struct PreviewFixture
{
    explicit PreviewFixture(std::chrono::milliseconds typingPause = 50ms)
    {
        PreviewOptions options;
        options.browserFolder = folder.path();
        options.pictureLimits.timeout = 400ms;
        options.typingPause = typingPause;
        window = std::make_unique<PreviewWindow>([this] { return content; }, runGuarded, options);
    }

    // Changes the entries as the wizard would, and says so.
    template <typename Change> void change(Change change)
    {
        change(content);
        window->entriesChanged();
    }

    QTemporaryDir folder;
    AdContent content;
    std::unique_ptr<PreviewWindow> window;
};

inline AdContent plainAd()
{
    AdContent c;
    c.Heading = "Blue vase";
    c.Description = "Hand blown glass.\r\n\r\nTen inches tall.";
    c.Shipping = "Buyer pays shipping.";
    c.DoRubyLane = false;
    return c;
}
