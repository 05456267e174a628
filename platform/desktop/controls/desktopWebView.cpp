/*
 * Loads a page, shows the part in view as one texture and lets the player scroll it. request
 * fetches the HTML, fetchAttachments lays it out and fetches what it names until nothing is new,
 * and show puts the finished page in place and reports it. After that scrollTo moves the page and
 * repaints it when the offset changes. Touches go to drag, glide runs each frame to carry the
 * motion on after the finger lifts, and tapped links go to follow.
 */
#include "platform/desktop/controls/desktopWebView.hpp"

#include "engine/engine.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/phone.hpp"

namespace vemdrel {

namespace {

constexpr std::size_t kMaxAttachments = 64;
/// Layout recurses, in time that grows with the square of the nesting. A help page has about a hundred.
constexpr int kMaxTags = 2000;

bool isLocal(const std::string& url) { return url.starts_with('/'); }

/// The scheme and host of an address; empty for a path.
std::string siteOf(const std::string& url) {
    // An address with no path is returned whole. Local pages all share the empty site, so links
    // between them stay in the view.
    return isLocal(url) ? "" : url.substr(0, url.find('/', url.find("//") + 2));
}

} // namespace

struct DesktopWebView::Load {
    std::string url;
    std::string html;
    WebPage::Attachments attachments;
    int awaited = 0;
};

DesktopWebView::DesktopWebView(Bounds frame) {
    setPosition(frame.center().x, frame.center().y);
    sheet = add(std::make_shared<Shape>(std::floor(frame.width()), std::floor(frame.height())));
    sheet->isVisible = false;
    sheet->isHitTestable = true;
    scrollBar = add(std::make_shared<Shape>(3, 0, 1.5));
    scrollBar->fillColor = {140, 140, 140, 170};
    scrollBar->x = frame.width() / 2 - 4;

    touch.connect(guard([this](const TouchEvent& event) {
        drag(event);
        return true;
    }));
    tap.connect(guard([this](const TouchEvent& event) {
        const Bounds shown = sheet->contentBounds();
        // From the tap to a place on the page: with the sheet's top at 100 and an offset of 400, a
        // tap at 130 is looked up at 430.
        const auto link = page ? page->linkAt({event.x - shown.xMin, event.y - shown.yMin + offset}) : std::nullopt;
        if (link) follow(*link);
        return true;
    }));
    gliding = engine->enterFrame.subscribe(guard([this] { glide(); }));
}

void DesktopWebView::finalize() {
    stopLoading();
    gliding.cancel();
    urlRequest.clear();
}

void DesktopWebView::stopLoading() {
    // The phone may be gone already when the engine clears its tree for the last time.
    for (const Action& stop : std::exchange(fetches, {}))
        if (phone) stop();
}

void DesktopWebView::request(const std::string& url) {
    if (isRemoved()) return;
    // An earlier load still under way must not replace the new page when it ends.
    stopLoading();
    fetch(url, true, guard([this, url](const std::optional<std::string>& html) {
              if (html && std::ranges::count(*html, '<') <= kMaxTags)
                  return fetchAttachments(std::make_shared<Load>(Load{url, *html}));
              urlRequest.emit(Report::failed);
          }));
}

/// Local files arrive in a later frame too, so a listener may be added after the request.
void DesktopWebView::fetch(const std::string& location, bool mayBeLocal, const Fetched& onDone) {
    if (mayBeLocal && isLocal(location)) {
        const Timer timer = engine->timers.start(0, [=] { onDone(phone->files.read(location)); });
        fetches.emplace_back([timer] { timer.cancel(); });
        return;
    }
    const auto id = phone->network.send({.url = location}, [onDone](const Network::Response& reply) {
        onDone(reply.isError || reply.status >= 400 ? std::nullopt : std::optional(reply.body));
    });
    fetches.emplace_back([id] { phone->network.cancel(id); });
}

/// A style sheet may name more, so the page is laid out again until it asks for nothing new.
void DesktopWebView::fetchAttachments(const Ref<Load>& load) {
    auto draft = std::make_shared<WebPage>(load->url, load->html, sheet->localBounds().size(), load->attachments);
    for (const std::string& location : draft->attachmentAddresses()) {
        // try_emplace reserves the address with empty data, so one that is named twice, or again
        // in a later round, is fetched once. The map only grows, up to kMaxAttachments, so the
        // rounds come to an end.
        if (load->attachments.size() >= kMaxAttachments || !load->attachments.try_emplace(location).second) continue;
        ++load->awaited;
        // Only a local page gets its attachments from the disk; whatever a web page names goes to
        // the network.
        fetch(location, isLocal(load->url), guard([this, load, location](const std::optional<std::string>& data) {
                  load->attachments[location] = data.value_or("");
                  // The last answer starts the next round. A page with two style sheets, one of
                  // which names a picture, is laid out three times: bare, with both sheets, and
                  // with the picture too. A failed attachment stays empty and holds nothing up.
                  if (--load->awaited == 0) fetchAttachments(load);
              }));
    }
    if (load->awaited == 0) show(load->url, std::move(draft));
}

void DesktopWebView::show(const std::string& url, Ref<WebPage> loaded) {
    address = url;
    page = std::move(loaded);
    offset = lastOffset = speed = 0;
    sheet->isVisible = true;
    repaint();
    urlRequest.emit(Report::loaded);
}

void DesktopWebView::scrollTo(double top) {
    if (!page) return;
    top = std::clamp(top, 0.0, std::max(page->height() - sheet->height(), 0.0));
    if (std::exchange(offset, top) != top) repaint();
}

void DesktopWebView::repaint() {
    const double density = std::max(2.0, phone->device.info().pixelWidth / engine->screen.size.x);
    // The painter holds its own page and offset, so it draws the same view even after both members
    // have changed.
    sheet->setFill(std::make_shared<Texture>(
        sheet->localBounds().size(), [page = page, top = offset, density] { return page->paint(top, density); }));

    const double hidden = page->height() - sheet->height();
    scrollBar->isVisible = hidden > 0;
    // With nothing hidden, the last line could divide by zero.
    if (hidden <= 0) return;
    const double track = sheet->height() - 8;
    // On a sheet 400 high, a page of 1600 gives a bar of 98 on a track of 392, and y runs from
    // -147 at the top to 147 at the end.
    scrollBar->setHeight(std::max(track * sheet->height() / page->height(), 24.0));
    scrollBar->y = (track - scrollBar->height()) * (offset / hidden - 0.5);
}

void DesktopWebView::drag(const TouchEvent& event) {
    using enum TouchEvent::Phase;
    if (event.phase == began) {
        offsetAtTouch = lastOffset = offset;
        speed = 0;
        engine->screen.setFocus(this);
    }
    if (!offsetAtTouch) return;
    scrollTo(*offsetAtTouch + event.yStart - event.y);
    if (event.phase == ended || event.phase == cancelled) {
        offsetAtTouch.reset();
        engine->screen.setFocus();
    }
}

void DesktopWebView::glide() {
    if (offsetAtTouch) {
        // Averaging in the last frame's movement halves the speed each frame the finger rests, so
        // a drag that stops before lifting does not throw the page.
        speed = (speed + offset - std::exchange(lastOffset, offset)) / 2;
    } else if (std::abs(speed) > 0.3) {
        scrollTo(offset + speed);
        // From a speed of 10 the page glides for 57 frames, about 160 units if no end is reached.
        speed *= 0.94;
    }
}

/// The view has no way back, so other sites open in the system's browser.
void DesktopWebView::follow(const std::string& link) {
    if (link.starts_with('#')) return scrollTo(page->offsetOf(link.substr(1)).value_or(0));
    const std::string target = resolveAddress(address, link);
    if (target.empty()) return;
    if (siteOf(target) == siteOf(address))
        request(target);
    else
        phone->device.openUrl(target);
}

} // namespace vemdrel
