// One HTML page laid out for a view of a given size. It runs no scripts and fetches nothing itself.
#pragma once

#include "engine/texture.hpp"

namespace vemdrel {

/// Where a link or a source leads from a page: an address, or an absolute path if the page's own is one.
/// Empty when it leads nowhere.
std::string resolveAddress(const std::string& page, const std::string& reference);

class WebPage {
public:
    /// The contents of style sheets and pictures by their address.
    using Attachments = std::map<std::string, std::string>;

    WebPage(const std::string& address, const std::string& html, Vec2 viewSize, const Attachments& attachments = {});
    ~WebPage();

    /// The style sheets and pictures that the page names.
    std::vector<std::string> attachmentAddresses() const;

    double height() const;
    std::string text() const;
    /// The target, as written, of the link at a point of the page.
    std::optional<std::string> linkAt(Vec2 point) const;
    /// How far down the element with this id lies.
    std::optional<double> offsetOf(const std::string& id) const;

    /// The view's worth of the page from `top` down, at `density` pixels to the unit.
    Bitmap paint(double top, double density) const;

private:
    class Document;
    std::unique_ptr<Document> document;
};

} // namespace vemdrel
