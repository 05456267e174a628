/*
 * Turns a friend's JSON record into a list row and loads the portrait on request. `state` and
 * `picture` together track the portrait: a fetch sets `loading`, and only the end of the fade-in
 * sets `loaded`. Replies are checked against both, so one that is no longer wanted is dropped.
 */
#include "src/ui/friends/friendRow.hpp"

#include "lib/facebookEx.hpp"
#include "lib/fileSystem.hpp"
#include "lib/json.hpp"
#include "lib/kelvoEx.hpp"

namespace vemdrel {
namespace {

std::string statistics(const FriendRecord& data) {
    // Without any games the rate is a plain 0, which avoids the division; 7 wins in 12 give 58.3.
    const std::string winRate = data.play > 0 ? fmt::format("{:.1f}", data.win * 100.0 / data.play) : "0";
    return __("%d戰 %d勝 勝率:%s%% 擊敗關主:%d", data.play, data.win, winRate, data.bossWin);
}

} // namespace

FriendRecord readFriendRecord(const Json& record) {
    // A missing count reads as 0, and a negative one is raised to 0.
    const auto count = [&](const char* key) { return std::max(0, fieldOr(record, key, 0)); };
    return {.id = socialIdOf(record),
            .name = fieldOr(record, "name", std::string()),
            .lv = count("lv"),
            .play = count("play"),
            .win = count("win"),
            .bossWin = count("bossWin")};
}

FriendRow::FriendRow(const FriendRecord& data) : Container(_W, kHeight), id(data.id) {
    _RECT({.parent = this, .x = _LEFT(87), .w = _W - 87, .h = kHeight, .anchor = {0, 0.5}, .bg = {255, 255, 255, 16}});
    square = _RECT({.parent = this, .x = _LEFT(52), .wh = kHeight, .bg = "#262b36"});

    const auto addLine = [this](double y, LabelOptions line) {
        // The lines start at 95, so this leaves 8 free at the right edge.
        line.maxWidth = _W - 103;
        _LABEL(line, {.parent = this, .x = _LEFT(95), .y = y, .anchor = {0, 0.5}});
    };
    const std::string font = _("_FONT_FRIEND_LIST", getFont());
    const double size = _("_FONTSIZE_FRIEND_LIST", getFontSize());
    const std::string level = fmt::format("{} {}", _("等級:"), data.lv);
    addLine(-21, {.text = data.name, .fontSize = getFontSize() + 9});
    addLine(4, {.text = level, .font = font, .fontSize = size - 2, .color = "#FFD257"});
    addLine(20, {.text = statistics(data), .font = font, .fontSize = size - 3, .color = "#B9C2D6"});
}

// Until the delay is over, `cancelFetch` can still keep the request from being sent.
void FriendRow::fetchPicture(double afterMs) {
    state = Picture::loading;
    handleLoading = delay(afterMs, guard([this] { requestPicture(); }));
}

void FriendRow::cancelFetch() {
    handleLoading.cancel();
    // A request already sent is not stopped; the changed state makes `showPicture` ignore its
    // reply. A picture that is fading in stays.
    if (!picture) state = Picture::absent;
}

void FriendRow::dropPicture() {
    if (state != Picture::loaded) return;
    // Empties the member as well, since `showPicture` accepts a new picture only when there is
    // none.
    std::exchange(picture, nullptr)->removeSelf();
    state = Picture::absent;
}

void FriendRow::requestPicture() {
    const int side = _OS() == Os::ios ? 200 : 100;
    const auto onSuccess = guard([this](const HttpEvent& download) { showPicture(download); });
    facebookEx->getPicture(id, {.width = side, .height = side, .onSuccess = onSuccess});
}

void FriendRow::showPicture(const HttpEvent& download) {
    // After a cancel and a new fetch two replies may come; the first is shown and the second finds
    // `picture` set.
    if (state != Picture::loading || picture || !fileSystem->imgExists(download.path, download.dir)) return;
    picture = _IMG({}, {.parent = this, .x = square->x, .wh = kHeight, .alpha = 0});
    picture->setImg(download.path, download.dir);
    play(picture, {.time = 300, .alpha = 1, .onComplete = guard([this] { state = Picture::loaded; })});
}

} // namespace vemdrel
