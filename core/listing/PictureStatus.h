#pragma once

#include <QString>

#include <functional>
#include <map>
#include <string>

// Where fetching one picture of the ad stands: still loading (nothing known), loaded with its
// width in pixels, or failed for a reason the seller can read ("not found (404)").
struct PictureStatus
{
    enum class State { Loading, Loaded, Failed };

    State state = State::Loading;
    int width = 0;
    QString reason;

    static PictureStatus loaded(int width) { return {State::Loaded, width, {}}; }
    static PictureStatus failed(const QString& reason) { return {State::Failed, 0, reason}; }
};

// By picture address, as the ad's img tag gives it (imageSources). An address not in the map is
// still loading.
using PictureStatuses = std::map<std::string, PictureStatus, std::less<>>;
