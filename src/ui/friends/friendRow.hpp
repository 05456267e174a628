// One friend in the list: a picture that is fetched on demand, the name, and the statistics.
#pragma once

#include "engine/timer.hpp"
#include "lib/http.hpp"
#include "lib/uiEx.hpp"

namespace vemdrel {

struct FriendRecord {
    std::string id, name;
    int lv = 0, play = 0, win = 0, bossWin = 0;
};

/// Whatever is missing or odd stays empty or 0.
FriendRecord readFriendRecord(const Json& record);

/// A container, so that the rows out of view are neither measured nor drawn.
class FriendRow : public Container {
public:
    static constexpr double kHeight = 70;

    using Options = FriendRecord;
    explicit FriendRow(const FriendRecord& data);

    /// A fetch that failed is not tried again.
    bool needsPicture() const { return state == Picture::absent; }
    void fetchPicture(double afterMs);
    void cancelFetch();
    void dropPicture();

private:
    enum class Picture { absent, loading, loaded };

    void requestPicture();
    void showPicture(const HttpEvent& download);

    std::string id;
    Ref<Shape> square;
    Ref<Image> picture;
    Picture state = Picture::absent;
    Timer handleLoading;
};

} // namespace vemdrel
