/*
 * Lays out an HTML page with litehtml once, on construction, and then answers questions about that
 * layout or paints a slice of it. While litehtml parses and draws, it calls back into Document,
 * which resolves each reference to an address, notes it in a set and looks up its contents among
 * the attachments. What is absent counts as empty, so a caller can build a page, read the noted
 * addresses, fetch them and build the page again with the contents. A style sheet supplied that
 * way may name further addresses.
 */
#include "platform/desktop/controls/webPage.hpp"

#include "platform/desktop/controls/htmlPainter.hpp"

#include <curl/curl.h>

#include <bit>
#include <set>

namespace vemdrel {

namespace {

/// litehtml comes with no style sheet of its own.
constexpr const char* kDefaultStyle = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center, figure, figcaption,
    header, footer, main, nav, section, article, aside { display: block }
    head, title, meta, link, style, script { display: none }
    html { width: 100%; height: 100%; position: relative }
    body { margin: 8px }
    p, ul, ol, dl, pre, blockquote { margin-top: 1em; margin-bottom: 1em }
    h1, h2, h3, h4, h5, h6 { margin-top: 0.8em; margin-bottom: 0.8em }
    h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
    h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em } small { font-size: 0.83em }
    i, em { font-style: italic } u, a { text-decoration: underline } a { color: #1668d9 }
    pre, code { font-family: monospace } pre { white-space: pre }
    br { display: block } img { display: inline-block } center, th, caption { text-align: center }
    hr { margin: 0.5em 0; border-top: 1px solid #999 }
    ul, ol { padding-left: 32px } dd, blockquote { margin-left: 32px }
    ul { list-style-type: disc } ol { list-style-type: decimal } li { display: list-item }
    table { display: table; border-collapse: separate; border-spacing: 2px } caption { display: table-caption }
    thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
    tr { display: table-row } td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

// Searches depth first, so of several elements with the same id the first in document order is
// found.
litehtml::element::ptr findById(const litehtml::element::ptr& element, const std::string& id) {
    if (const char* own = element->get_attr("id"); own && own == id) return element;
    for (int index = 0; index < static_cast<int>(element->get_children_count()); ++index)
        if (auto found = findById(element->get_child(index), id)) return found;
    return nullptr;
}

} // namespace

std::string resolveAddress(const std::string& page, const std::string& reference) {
    if (reference.starts_with("mailto:")) return reference;
    // For a page on disk the reference replaces whatever follows the last slash: "a.css" named by
    // "/help/index.html" becomes "/help/a.css". Absolute paths and anything with a colon, such as
    // a full address, pass unchanged.
    if (page.starts_with('/')) {
        if (reference.starts_with('/') || reference.find(':') != std::string::npos) return reference;
        return page.substr(0, page.rfind('/') + 1) + reference;
    }
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    char* joined = nullptr;
    // The order matters: libcurl resolves the second URL against the one already in the handle, so
    // a relative reference is only valid after the page.
    for (const std::string& part : {page, reference})
        if (curl_url_set(url.get(), CURLUPART_URL, part.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK) return "";
    curl_url_get(url.get(), CURLUPART_URL, &joined, 0);
    // libcurl allocated the text, so curl_free must release it. The temporary owner lives until
    // the returned string has been made from it.
    return joined ? Owned<char, curl_free>(joined).get() : "";
}

class WebPage::Document : public HtmlPainter {
public:
    // Parsing and rendering call back into this object, so they run in the body, when every member
    // exists. The default style has to be in the context before the parse that applies it.
    Document(std::string address, const std::string& html, Vec2 size, Attachments attachments)
        : view(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)), address(std::move(address)),
          attachments(std::move(attachments)) {
        context.load_master_stylesheet(kDefaultStyle);
        tree = litehtml::document::createFromUTF8(html.c_str(), this, &context);
        tree->render(view.width);
    }

    const litehtml::position view;
    std::set<std::string> named;
    litehtml::context context;
    litehtml::document::ptr tree;

    void load_image(const char* source, const char* base, bool) override { attachment(locate(source, base)); }
    // The sheet's own address is handed back in base, so that what the sheet names is resolved
    // against the sheet and not the page. The check must come before attachment, which enters the
    // address in the set.
    void import_css(std::string& text, const std::string& source, std::string& base) override {
        base = locate(source.c_str(), base.c_str());
        // A sheet that imports itself would never end.
        if (!named.contains(base)) text = attachment(base);
    }

    void get_client_rect(litehtml::position& client) const override { client = view; }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = view.width;
        media.height = media.device_height = view.height;
        media.color = 8;
        media.resolution = 96;
    }

    void get_language(std::string&, std::string&) const override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

private:
    std::string locate(const char* source, const char* base) const {
        return resolveAddress(base && *base ? base : address, source);
    }

    // An address is noted even when nothing is known about it; that is how callers learn what to
    // fetch. The lookup then adds an empty entry, and the reference stays valid because map
    // entries do not move.
    const std::string& attachment(const std::string& location) {
        named.insert(location);
        return attachments[location];
    }

    cairo_surface_t* picture(const char* source, const char* base) override {
        // Each picture is decoded when it is first asked for. A null result is kept too, so bytes
        // that are no picture are not decoded again at every paint. The map owns the surface;
        // callers borrow it.
        const auto [entry, isNew] = pictures.try_emplace(locate(source, base));
        if (isNew) entry->second = decodePicture(attachment(entry->first));
        return entry->second.get();
    }

    std::string address;
    Attachments attachments;
    std::map<std::string, Surface> pictures;
};

WebPage::WebPage(const std::string& address, const std::string& html, Vec2 viewSize, const Attachments& attachments)
    : document(std::make_unique<Document>(address, html, viewSize, attachments)) {}

// Defined here because the unique_ptr can only delete Document where its definition is visible.
WebPage::~WebPage() = default;

std::vector<std::string> WebPage::attachmentAddresses() const {
    return {document->named.begin(), document->named.end()};
}

double WebPage::height() const { return document->tree->height(); }

std::string WebPage::text() const {
    std::string text;
    if (const auto body = document->tree->root()->select_one("body")) body->get_text(text);
    return text;
}

std::optional<std::string> WebPage::linkAt(Vec2 point) const {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    // The search starts at the innermost element and climbs, so a point on bold text inside a link
    // still finds the link.
    for (auto element = document->tree->root()->get_element_by_point(x, y, x, y); element; element = element->parent())
        if (const char* target = element->get_attr("href")) return target;
    return std::nullopt;
}

std::optional<double> WebPage::offsetOf(const std::string& id) const {
    const auto element = findById(document->tree->root(), id);
    return element ? std::optional<double>(element->get_placement().y) : std::nullopt;
}

Bitmap WebPage::paint(double top, double density) const {
    const litehtml::position& view = document->view;
    const int width = static_cast<int>(std::lround(view.width * density));
    const int height = static_cast<int>(std::lround(view.height * density));
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    // Moving by whole pixels keeps the letters from shimmering.
    cairo_translate(cairo.get(), 0, -std::round(top * density));
    // Scaling after the shift leaves the shift in bitmap pixels: a top of 10.3 at density 1.5
    // gives 15.45, rounded to 15.
    cairo_scale(cairo.get(), density, density);

    // The 8 extra units at either end make up for the cut-off fraction and the rounded shift. For
    // a top of 100.7 and a view 600 high, 92 to 708 is drawn.
    const litehtml::position shown(0, static_cast<int>(top) - 8, view.width, view.height + 16);
    document->tree->draw(std::bit_cast<litehtml::uint_ptr>(cairo.get()), 0, 0, &shown);
    // Cairo may hold back drawing, so it has to be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return Bitmap::fromCairo(cairo_image_surface_get_data(surface.get()), width, height,
                             cairo_image_surface_get_stride(surface.get()));
}

} // namespace vemdrel
