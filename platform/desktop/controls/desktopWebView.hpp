// The web view: fetches a page with its style sheets and pictures, scrolls it, and follows its links.
#pragma once

#include "engine/shape.hpp"
#include "platform/controls.hpp"
#include "platform/desktop/controls/webPage.hpp"
#include "platform/network.hpp"

namespace vemdrel {

class DesktopWebView : public WebView {
public:
    explicit DesktopWebView(Bounds frame);

    /// Until the new page has loaded, and if it fails to, the old one stays.
    void request(const std::string& url) override;

    std::string text() const { return page ? page->text() : ""; }
    double scrollOffset() const { return offset; }
    void scrollTo(double top);

private:
    struct Load;
    using Fetched = std::function<void(const std::optional<std::string>&)>;

    void finalize() override;
    void stopLoading();
    void fetch(const std::string& location, bool mayBeLocal, const Fetched& onDone);
    void fetchAttachments(const Ref<Load>& load);
    void show(const std::string& url, Ref<WebPage> loaded);
    void repaint();
    void drag(const TouchEvent& event);
    void glide();
    void follow(const std::string& link);

    Ref<Shape> sheet, scrollBar;
    Ref<WebPage> page;
    std::string address;
    /// Each stops one fetch.
    std::vector<Action> fetches;

    double offset = 0;
    /// Units a frame, for the glide after a drag.
    double speed = 0;
    double lastOffset = 0;
    std::optional<double> offsetAtTouch;
    Subscription gliding;
};

} // namespace vemdrel
