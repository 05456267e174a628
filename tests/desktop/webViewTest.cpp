/*
 * Tests the desktop web view on pages kept in a map: `intercept` answers a request from `site`, or
 * with 404. `open` starts a load and runs 100 ms for it to finish, after which a test looks at the
 * reports, the text or the scroll offset. The last two tests build a `WebPage` directly, without a
 * view or a network, to check its layout and its pixels.
 */
#include "platform/desktop/controls/desktopWebView.hpp"
#include "tests/support/testPhone.hpp"

#include <gmock/gmock.h>

namespace vemdrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum WebView::Report;

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

class NativeWebView : public testing::Test, protected TestPhone {
protected:
    NativeWebView() {
        network.intercept = [this](const Network::Request& request) {
            // Asks `contains` first, as `site[...]` would add an empty page for an unknown
            // address.
            const bool isKnown = site.contains(request.url);
            return Network::Response{.status = isKnown ? 200 : 404, .body = isKnown ? site[request.url] : "Not found"};
        };
        view->urlRequest.connect([this](WebView::Report report) { reports.push_back(report); });
    }

    void open(const std::string& url) {
        view->request(url);
        run(100);
    }

    std::map<std::string, std::string> site;
    std::vector<WebView::Report> reports;
    // The bounds leave 484 - 84 = 400 units of height for the page.
    Ref<DesktopWebView> view = std::static_pointer_cast<DesktopWebView>(controls.newWebView({0, 84, 320, 484}));
};

TEST_F(NativeWebView, LoadsWithItsStyleSheetAndScrollsWithinThePage) {
    site["http://help.test/en/rule.html"] = R"(<link rel="stylesheet" href="../help.css"><p>Rules</p>)";
    // The sheet imports itself, so a loader that followed the import each time would never finish.
    site["http://help.test/help.css"] = "@import 'help.css'; body, p { margin: 0 } p { height: 1000px }";
    open("http://help.test/en/rule.html");
    EXPECT_THAT(reports, ElementsAre(loaded));

    controls.scroll({160, 284}, 5000);
    // The page is 1000 high and the view 400, so scrolling stops at 600.
    EXPECT_EQ(view->scrollOffset(), 600);
    // The page follows the finger: 100 units down bring the offset from 600 to about 500.
    drag({0, -50}, {0, 50});
    EXPECT_NEAR(view->scrollOffset(), 500, 10);
    controls.scroll({160, 284}, -5000);
    EXPECT_EQ(view->scrollOffset(), 0);
}

TEST_F(NativeWebView, FailureKeepsTheOldPageAndRemovalEndsTheLoad) {
    const std::string page = files.directory(Dir::tmp) + "/page.html";
    ASSERT_TRUE(files.write(page, "<p>Local</p>"));
    open(page);
    open("http://help.test/missing.html");
    open(page + ".missing");
    // Nesting this deep has to end as a failed load, like the missing page and the missing file
    // before it.
    site["http://help.test/bottomless.html"] = repeated("<div>", 50'000);
    open("http://help.test/bottomless.html");
    EXPECT_THAT(reports, ElementsAre(loaded, failed, failed, failed));
    EXPECT_THAT(view->text(), HasSubstr("Local"));

    // No frame runs between these two calls, so the load is still under way when the view goes.
    view->request("http://help.test/late.html");
    view->removeSelf();
    EXPECT_TRUE(network.isIdle());
}

TEST_F(NativeWebView, FollowsLinksOnItsSiteAndNeverIntoLocalFiles) {
    const std::string secret = files.directory(Dir::doc) + "/secret.html";
    ASSERT_TRUE(files.write(secret, "Secret"));
    // At 380 of the view's 400 units, the link lies under a tap on the view's centre.
    const auto link = [](const std::string& to) {
        return "<a style='display:block;height:380px' href='" + to + "'>Go</a>";
    };
    site["http://help.test/1.html"] = link("2.html");
    site["http://help.test/2.html"] = link("https://elsewhere.test/");
    open("http://help.test/1.html");
    // The first tap follows the relative link within the view; the second meets another site,
    // whose address goes to the device.
    for (int taps = 0; taps < 2; ++taps) tap(view), run(100);
    EXPECT_THAT(device.urls, ElementsAre("https://elsewhere.test/"));

    // The same file as a bare path and as an address. The view must go on showing "Go", not
    // "Secret".
    for (const std::string& target : {secret, "file://" + secret}) {
        site["http://help.test/3.html"] = link(target);
        open("http://help.test/3.html");
        tap(view);
        run(100);
        EXPECT_EQ(view->text(), "Go");
    }
}

TEST(WebPage, WrapsScriptsThatHaveNoSpaces) {
    for (const char* words : {"答對越快分數越高，", "ตอบให้เร็วที่สุดเพื่อรับคะแนน"}) {
        // Left as a single line, the text would be far lower than 250.
        const WebPage page("/page.html", "<p>" + repeated(words, 20) + "</p>", {200, 50});
        EXPECT_GT(page.height(), 250) << words;
    }
}

TEST(WebPage, PaintsThePartScrolledToAndLeavesTheRestClear) {
    const WebPage page("/page.html", "<body style='margin:0'><div style='margin-top:100px;height:10px;background:red'>",
                       {50, 50});
    // Scrolled to 95, the red band at 100 to 110 lies 5 to 15 below the top, which at scale 2 is
    // rows 10 to 30. Row 20 is therefore red, and row 40 is past the band and transparent.
    const Bitmap pixels = page.paint(95, 2);
    const auto at = [&](int y) { return std::vector<int>(pixels.at(50, y), pixels.at(50, y) + 4); };
    EXPECT_THAT(at(20), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(at(40), ElementsAre(0, 0, 0, 0));
}

} // namespace
} // namespace vemdrel
