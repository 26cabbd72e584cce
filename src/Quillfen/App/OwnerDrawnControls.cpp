/*
 * Keeps the state from which the list, the bitmap button and the static text are painted; changes
 * to it ask for a repaint through invalidate. The button's events all pass through drawState,
 * which skips a state already drawn, so code that needs a fresh drawing first resets the
 * remembered state to -1.
 */
#include "Quillfen/App/OwnerDrawnControls.h"

#include "UiModel/Dialog.h"

// ---- CListCtrlEx ----

void CListCtrlEx::setRowHeight()
{
    m_rowHeight = kRowHeight;
    ++m_measures;
    invalidate();
}

bool CListCtrlEx::drawsHighlighted(int item) const
{
    const unsigned state = getItemState(item, ui::LVIS_SELECTED | ui::LVIS_DROPHILITED);
    if ((state & ui::LVIS_DROPHILITED) != 0)
        return true;
    return (state & ui::LVIS_SELECTED) != 0 && (hasFocus() || m_showSelectionAlways);
}

void CListCtrlEx::setHighlightImages(std::initializer_list<std::pair<int, int>> highlightedAndPlain)
{
    m_highlightImages.assign(highlightedAndPlain.begin(), highlightedAndPlain.end());
    invalidate();
}

// With the pair {7, 8}, a cell holding image 7 draws 7 in a highlighted row and 8 in a plain one.
// The first matching pair wins, and an image without a pair is drawn unchanged.
int CListCtrlEx::drawnImage(int item, int subItem) const
{
    const int image = getItemImage(item, subItem);
    if (drawsHighlighted(item))
        return image;
    for (const auto& pair : m_highlightImages)
    {
        if (pair.first == image)
            return pair.second;
    }
    return image;
}

// ---- CBmpButton ----

bool CBmpButton::setBitmaps(int hover, int normal, int pressed, int disabled)
{
    const int numbers[4] = {hover, normal, pressed, disabled};
    for (int number : numbers)
    {
        if (number == 0)
            return false;
    }
    // From here a failure leaves all four numbers at 0, and drawState then draws nothing until a
    // later call succeeds.
    for (int& bitmap : m_bitmaps)
        bitmap = 0;
    for (int number : numbers)
    {
        if (!ui::ResourceTable::instance().hasBitmap(number))
            return false;
    }
    for (int i = 0; i < 4; ++i)
        m_bitmaps[i] = numbers[i];
    m_stretch = false;
    m_stateDrawnLast = -1;
    invalidate();
    return true;
}

void CBmpButton::drawState(int state)
{
    // Repeated mouse moves over the button therefore count and repaint only once.
    if (state == m_stateDrawnLast || getBitmap(state) == 0)
        return;
    ++m_draws;
    invalidate();
    m_stateDrawnLast = state;
}

void CBmpButton::onDrawItem(bool disabled, bool selected)
{
    // A paint request must draw even when the state is the same as last time.
    m_stateDrawnLast = -1;
    drawState(disabled ? kDisabled : (selected ? kPressed : kNormal));
}

void CBmpButton::onMouseMove()
{
    if (!m_pressed)
        drawState(kHover);
}

void CBmpButton::onMouseLeave()
{
    drawState(kNormal);
}

void CBmpButton::onKillFocus()
{
    drawState(kNormal);
}

void CBmpButton::onEnable(bool enabled)
{
    if (enabled)
    {
        m_textColour = m_savedTextColour;
        drawState(kNormal);
    }
    else
    {
        m_savedTextColour = m_textColour;
        m_textColour = kDisabledTextColour;
        drawState(kDisabled);
    }
    // Needed even after drawState, which may return early although the text colour has changed.
    invalidate();
}

// ---- CPowerStatic ----

void CPowerStatic::setText(const std::u16string& text)
{
    m_text = text;
    // The control ends up visible even if it was hidden before the call.
    showWindow(ui::SW_HIDE);
    showWindow(ui::SW_SHOW);
    invalidate();
}

void CPowerStatic::setFont(int pointSize, const std::string& face)
{
    m_fontSize = pointSize;
    m_fontFace = face;
}

bool whiteBackground(const ui::Control* control, std::initializer_list<ui::ControlKind> kinds, bool& brushMade,
                     ui::Colour& background)
{
    // A null control makes this true at once, so the loop's short circuit never dereferences it.
    bool listed = control == nullptr;
    for (ui::ControlKind kind : kinds)
        listed = listed || control->getKind() == kind;
    // On this path the caller's background is left untouched.
    if (!listed && !brushMade)
        return false;
    brushMade = true;
    background = ui::rgb(255, 255, 255);
    return true;
}
