/*
 * Edits one line of UTF-8 text from touches, typed text, keys and an input method. The text itself
 * is in content, with cursor as a byte offset into it; what is being composed is kept apart and
 * only drawn at the caret until type inserts it. Each edit ends in refresh, which places text,
 * caret and underline anew, and the player's edits are then reported through userInput, while
 * setText stays silent.
 */
#include "platform/desktop/controls/desktopTextField.hpp"

#include "engine/engine.hpp"

#include <utf8.h>

namespace vemdrel {

namespace {

constexpr Color kAccent = "#1668D9";
constexpr double kPadding = 8;
/// A pasted book would make a line too wide to draw.
constexpr std::size_t kMaxBytes = 256;

bool isContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// Drops control bytes and cuts the rest to maxBytes, moving the cut back to the start of a
// character: a two-byte letter that would straddle the limit is left out whole.
std::string oneLine(const std::string& text, std::size_t maxBytes) {
    std::string line = utf8::replace_invalid(text);
    std::erase_if(line, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; });
    if (line.size() <= maxBytes) return line;
    while (isContinuation(line[maxBytes])) --maxBytes;
    return line.substr(0, maxBytes);
}

} // namespace

DesktopTextField::DesktopTextField(Bounds frame, double fontSize) {
    setPosition(frame.center().x, frame.center().y);
    box = add(std::make_shared<Shape>(frame.width(), frame.height(), 7));
    box->strokeWidth = 1.5;
    window = add(std::make_shared<Container>(frame.width() - kPadding, frame.height()));

    label = window->add(std::make_shared<Text>("", TextStyle{.fontSize = fontSize, .align = Align::left}));
    label->setColor("#22252B");
    label->setAnchor(0, 0.5);
    underline = window->add(std::make_shared<Shape>(0, 1.5));
    underline->setAnchor(0, 0.5);
    underline->y = fontSize * 0.65;
    caret = window->add(std::make_shared<Shape>(1.5, fontSize * 1.15));
    underline->fillColor = caret->fillColor = kAccent;

    listenToTouches();
    refresh();
}

void DesktopTextField::listenToTouches() {
    // Editing ends before a touch elsewhere goes on to its button, so that the button sees the whole text.
    const auto elsewhere = std::make_shared<Shape>(engine->screen.size.x * 4, engine->screen.size.y * 4);
    elsewhere->isVisible = false;
    elsewhere->isHitTestable = true;
    // At the bottom, so that a touch on the field meets the box first. At four times the screen's
    // size it covers the screen wherever on it the field is centred.
    insert(elsewhere, 0);
    elsewhere->touch.connect(guard([this](const TouchEvent& event) {
        if (event.phase == TouchEvent::Phase::began) setKeyboardFocus(false);
        return false;
    }));

    box->touch.connect(guard([this](const TouchEvent& event) {
        if (event.phase != TouchEvent::Phase::began) return true;
        if (composition.empty()) cursor = offsetAt(event.x);
        // setKeyboardFocus does nothing when the field already has the focus, so the moved caret
        // is drawn here.
        refresh();
        setKeyboardFocus(true);
        return true;
    }));
    box->tap.connect([](const TouchEvent&) { return true; });
}

void DesktopTextField::finalize() {
    blink.cancel();
    userInput.clear();
}

void DesktopTextField::setText(const std::string& text) {
    content = oneLine(text, kMaxBytes);
    cursor = content.size();
    composition.clear();
    refresh();
}

void DesktopTextField::setKeyboardFocus(bool hasFocus) {
    changeFocus(hasFocus, hasFocus ? Phase::began : Phase::ended);
}

void DesktopTextField::changeFocus(bool hasFocus, Phase report) {
    if (hasFocus == isFocused || isRemoved()) return;
    // A listener may remove the field during the reports below, so it is kept alive until they are
    // done.
    const auto kept = shared_from_this();
    // Text still being composed is taken in, not lost, when the focus changes.
    if (!composition.empty()) type(composition);
    isFocused = hasFocus;
    refresh();
    userInput.emit(report);
}

void DesktopTextField::type(const std::string& text) {
    // Copied before composition is cleared, because changeFocus passes composition itself. The
    // content never exceeds kMaxBytes, so the subtraction cannot wrap; at 250 bytes, 6 more fit.
    const std::string addition = oneLine(text, kMaxBytes - content.size());
    composition.clear();
    content.insert(cursor, addition);
    cursor += addition.size();
    refresh();
    if (!addition.empty()) userInput.emit(Phase::editing);
}

void DesktopTextField::compose(const std::string& text) {
    composition = oneLine(text, kMaxBytes);
    refresh();
}

void DesktopTextField::press(const std::string& keyName) {
    // The keys belong to the input method while it composes.
    if (!composition.empty()) return;
    if (keyName == "return") return changeFocus(false, Phase::submitted);
    if (keyName == "backspace") return erase(before(cursor), cursor);
    if (keyName == "delete") return erase(cursor, after(cursor));

    if (keyName == "left") cursor = before(cursor);
    if (keyName == "right") cursor = after(cursor);
    if (keyName == "home") cursor = 0;
    if (keyName == "end") cursor = content.size();
    refresh();
}

void DesktopTextField::erase(std::size_t from, std::size_t to) {
    if (from == to) return;
    content.erase(from, to - from);
    cursor = from;
    refresh();
    userInput.emit(Phase::editing);
}

// Steps back over continuation bytes: if a two-byte letter starts at 1, offset 3 gives 1. Offset 0
// stays 0.
std::size_t DesktopTextField::before(std::size_t offset) const {
    while (offset > 0 && isContinuation(content[--offset])) {
    }
    return offset;
}

std::size_t DesktopTextField::after(std::size_t offset) const {
    // At the end the string's closing zero is read, which is no continuation byte, so the loop
    // stops there.
    while (offset < content.size() && isContinuation(content[++offset])) {
    }
    return offset;
}

std::size_t DesktopTextField::offsetAt(double contentX) const {
    const double wanted = contentX - label->localToContent().x;
    std::size_t offset = 0;
    for (double left = 0; offset < content.size(); offset = after(offset)) {
        const double right = widthOf(content.substr(0, after(offset)));
        // The caret goes to the nearer side of a character: with letters 10 wide, a touch at 14 is
        // left of the second one's middle at 15 and gives offset 1.
        if (wanted < (left + right) / 2) break;
        left = right;
    }
    return offset;
}

double DesktopTextField::widthOf(const std::string& text) const {
    return text.empty() ? 0 : std::make_shared<Text>(text, label->style())->lineWidth();
}

void DesktopTextField::refresh() {
    const std::string head = content.substr(0, cursor);
    label->setText(head + composition + content.substr(cursor));

    const double room = box->width() - 2 * kPadding;
    const double caretOffset = widthOf(head + composition);
    // First gives up any scroll that would leave a gap after the text, then moves just far enough
    // to show the caret. With a room of 100 and the caret after 150 units of text, a scroll of 0
    // becomes 50.
    scroll = std::clamp(std::min(scroll, std::max(label->lineWidth() - room, 0.0)), caretOffset - room, caretOffset);
    label->x = -room / 2 - scroll;
    caret->x = label->x + caretOffset;
    underline->x = label->x + widthOf(head);
    underline->setWidth(caret->x - underline->x);
    underline->isVisible = !composition.empty();

    box->strokeColor = isFocused ? kAccent : Color("#B9BFCA");
    caret->isVisible = isFocused;
    // Blinking starts over, so the caret stays visible right after each key.
    blink.cancel();
    if (isFocused && !isRemoved())
        blink = engine->timers.start(530, guard([this] { caret->isVisible = !caret->isVisible; }), kForever);
}

} // namespace vemdrel
