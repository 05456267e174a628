// Another player's public profile, picture and cover, from the Graph host.
#pragma once

#include "src/services/relay/event.hpp"

namespace vemdrel {

struct ProfileOptions {
    /// Can be turned off only when the picture is wanted.
    bool profile = true;
    bool pic = false;
    bool cover = false;
    Dir picDir = Dir::tmp;
    bool picReload = false;
    int picWidth = 100;
    int picHeight = 100;
    Dir coverDir = Dir::tmp;
    bool coverReload = false;
    /// Takes the place of both of the above.
    std::optional<bool> reload;
    HttpCallback onError;
};

struct ProfileRequest {
    std::string fbid;
    std::string fields;
    ProfileOptions options;
    std::string_view logTag;
    /// Whether the fetch fails when its last download does, or only goes without that file.
    bool needsLastDownload = false;
    /// Whether a file that has come counts only a timer tick later.
    bool settlesOnTimer = false;
    /// Called whenever a step ends with no download under way: twice when the picture is at hand and the cover is not.
    RelayCallback onSettled;
};

/// An id that is not a plain file name fails at once.
void fetchProfile(ProfileRequest request);

RequestParams profileRequest(const std::string& fbid, const std::string& fields);
std::string pictureAddress(const std::string& fbid, int width, int height);
/// Empty when the profile has no cover.
std::string coverAddress(const Json& profile);

} // namespace vemdrel
