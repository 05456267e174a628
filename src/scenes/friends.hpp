// Where the player binds the record to a social account, or restores the account's own, and sees the friends who play.
#pragma once

#include "lib/facebookEx.hpp"
#include "src/player/_USER.hpp"
#include "src/scenes/listScene.hpp"
#include "src/ui/friends/friendRow.hpp"
#include "src/ui/friends/recordCard.hpp"
#include "src/ui/loadingGear.hpp"

namespace vemdrel {

class Friends : public ListScene {
public:
    Friends() : ListScene(0.98) {}

    void createScene() override;
    void willEnterScene() override;
    void enterScene() override;

private:
    void goHome() override;
    void showList(bool isShown);
    void showMessage(const std::string& text);
    void hideCards();
    /// Waits. Given the wrapper's last event, it blames the network if that found none.
    void showFacebookError(const std::optional<SocialEvent>& event, const std::string& text);
    void invite();
    void showInviteError();

    void login();
    /// True when the cloud is known to hold nothing that binding would overwrite.
    bool checkCloudSync(const std::string& fbid);
    void offerBothRecords();
    void confirmOverwrite();
    void confirmRestore();

    void reload();
    void getFacebookFriendList();
    void getFriendListFromDataServer(const std::string& fbid, const std::vector<std::string>& friendIds);
    void buildScrollView(const std::vector<FriendRecord>& records);
    void refreshPictures(const ScrollEvent& position);

    Ref<Text> labelError;
    Ref<RoundButton> btnFBLogin, btnInvite;
    Ref<RecordCard> groupOverwrite, groupSync;
    Ref<LoadingGear> imgLoading;
    std::vector<Ref<FriendRow>> scrollItem;

    Task handleLogin, handleInvite;
    /// Who logged in during this visit, and what the cloud holds for them.
    std::optional<SocialProfile> account;
    std::optional<StoredUser> syncData;
};

} // namespace vemdrel
