#pragma once
// The three controls the program draws itself, as state: CListCtrlEx (the device list: tall
// rows, centred texts, images in columns 0 and 5), CBmpButton (a button drawn from four
// bitmaps: hover, normal, pressed, disabled; its window region leaves out the key colours of
// its normal bitmap) and CPowerStatic (a text with its own font, colour and alignment on a
// transparent background). The drawing layer paints them from this state.

#include "UiModel/Controls.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class CListCtrlEx : public ui::ListViewControl
{
public:
    static constexpr int kRowHeight = 60;
    // Column 5's image is drawn this many pixels to the right of its icon rectangle.
    static constexpr int kConfigureImageOffset = 27;

    // Row height := 60; the rows are measured again.
    void setRowHeight();
    // 0: the system's height.
    int getRowHeight() const { return m_rowHeight; }
    int getMeasureCount() const { return m_measures; }
    // Whether a row is drawn highlighted: drop-highlighted, or selected while the list has the
    // focus or always shows its selection.
    bool drawsHighlighted(int item) const override;
    void setShowSelectionAlways(bool always) { m_showSelectionAlways = always; }
    // Images meant for a highlighted row, each with the one a row that is not highlighted shows
    // in its place (the highlighted pen reads as a hollow, disabled one on white).
    void setHighlightImages(std::initializer_list<std::pair<int, int>> highlightedAndPlain);
    int drawnImage(int item, int subItem) const override;

private:
    std::vector<std::pair<int, int>> m_highlightImages;
    int m_rowHeight = 0;
    int m_measures = 0;
    bool m_showSelectionAlways = false;
};

class CBmpButton : public ui::ButtonControl
{
public:
    enum State
    {
        kHover = 0,
        kNormal = 1,
        kPressed = 2,
        kDisabled = 3,
    };
    // Pixels of the normal bitmap in these colours are cut out of the window region.
    static constexpr ui::Colour kRegionKeyTeal = ui::rgb(0, 128, 128);
    static constexpr ui::Colour kRegionKeyOrange = ui::rgb(247, 134, 8);
    static constexpr ui::Colour kDisabledTextColour = ui::rgb(150, 150, 150);

    // False when a number is 0 or the program carries no such bitmap (the old ones stay then
    // only when a number is 0).
    bool setBitmaps(int hover, int normal, int pressed, int disabled);
    int getBitmap(int state) const { return state >= 0 && state < 4 ? m_bitmaps[state] : 0; }
    // Draws the state's bitmap and the caption, unless that state was drawn last or has no
    // bitmap.
    void drawState(int state);
    int getStateDrawnLast() const { return m_stateDrawnLast; }
    int getDrawCount() const { return m_draws; }
    bool isStretched() const { return m_stretch; }

    // Events of the window.
    void onDrawItem(bool disabled, bool selected);
    void onMouseMove();
    void onMouseLeave();
    void onKillFocus();
    // A press or a double click sets the pressed flag, a release clears it.
    void onButtonDown() { m_pressed = true; }
    void onButtonUp() { m_pressed = false; }
    bool isPressed() const { return m_pressed; }

    void setCaption(const std::u16string& caption) { m_caption = caption; }
    const std::u16string& getCaption() const { return m_caption; }
    void setHoverCursor(int cursor) { m_cursor = cursor; }
    int getHoverCursor() const { return m_cursor; }
    ui::Colour getTextColour() const { return m_textColour; }
    void setTextColour(ui::Colour colour) { m_textColour = colour; }
    int getFontSize() const { return m_fontSize; }
    const std::string& getFontFace() const { return m_fontFace; }

protected:
    void onEnable(bool enabled) override;

private:
    int m_bitmaps[4] = {0, 0, 0, 0};
    int m_stateDrawnLast = -1;
    int m_draws = 0;
    bool m_pressed = false;
    int m_cursor = 0;
    bool m_stretch = false;
    std::u16string m_caption;
    int m_fontSize = 9;
    std::string m_fontFace = "Tahoma";
    ui::Colour m_textColour = ui::rgb(0, 0, 0);
    ui::Colour m_savedTextColour = ui::rgb(0, 0, 0);
};

class CPowerStatic : public ui::StaticControl
{
public:
    // The text is stored and the control hidden, shown and repainted with its background.
    void setText(const std::u16string& text);
    const std::u16string& getText() const { return m_text; }
    // Taken at the next paint.
    void setFont(int pointSize, const std::string& face);
    int getFontSize() const { return m_fontSize; }
    const std::string& getFontFace() const { return m_fontFace; }

    unsigned format = ui::DT_RIGHT | ui::DT_VCENTER | ui::DT_SINGLELINE;
    ui::Colour colour = ui::rgb(255, 255, 255);
    int unused = -1;

private:
    std::u16string m_text;
    int m_fontSize = 9;
    std::string m_fontFace = "Tahoma";
};

// The dialogs' white background: the dialog itself (no control) and the controls of the listed
// kinds always get it, and make the dialog's white brush; the other kinds get it once the brush
// has been made.
bool whiteBackground(const ui::Control* control, std::initializer_list<ui::ControlKind> kinds, bool& brushMade,
                     ui::Colour& background);
