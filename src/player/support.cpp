/*
 * Takes the player out to the store page or to a mail for support, and pays the gem for a rating.
 * sendMail gets its recipient from supportAddress, while gotoAppStore falls back on the game's own
 * ids.
 */
#include "src/player/support.hpp"

#include "lib/http.hpp"
#include "lib/i18n.hpp"
#include "lib/kelvoEx/log.hpp"
#include "lib/kelvoEx/system.hpp"
#include "platform/device.hpp"
#include "platform/phone.hpp"
#include "src/player/servers.hpp"

namespace vemdrel {

void gotoAppStore(const AppStoreOptions& options) {
    const auto own = i18n->packageName();
    phone->device.showStorePage(
        {.ios = options.ios.value_or(own.ios), .android = options.android.value_or(own.android)});
}

void payRatingGem() {
    // Set before the save, so the gem and the mark that it was paid are stored together and the
    // home screen does not offer it twice.
    _USER->rating = Rating::thanked;
    _USER->gem += 1;
    saveUser();
    syncUser();
}

std::string supportAddress(const SupportMail& mail) {
    std::string address = forThisOs(mail);
    // The tag goes in before the last @, so a mailbox "box" becomes "box+zh_tw" for that language.
    // Gmail still delivers it to "box".
    if (mail.gmail_plus_tag && address.ends_with("@gmail.com"))
        address.insert(address.rfind('@'), "+" + i18n->getLanguage());
    return address;
}

void sendMail(const std::string& subject, const std::string& body) {
    const std::string to = supportAddress(i18n->email());
    if (_IS_SIMULATOR()) alert("TO:" + to + "\n" + body);
    // The link carries subject and body in its query, so both are encoded: a bare & in the body
    // would end it early.
    if (_OS() == Os::ios)
        phone->device.openUrl("mailto:" + to + "?subject=" + urlencode(subject, true) +
                              "&body=" + urlencode(body, true));
    else
        phone->device.composeMail({.to = to, .subject = subject, .body = body});
}

} // namespace vemdrel
