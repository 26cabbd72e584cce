// The model may destroy a dialog at any moment between two of the view's visits to its thread
// (the close that a signal starts does so while the windows are still being built): a dialog gone
// between the host's scan that found it and the building of its window gets none, and a page gone
// between the snapshot that lists it and the building of its surface gets none, whether the page
// alone went or the dialog ended and took its page along (the close road). Each case makes the
// model destroy the dialog or page at that very moment: the view's snapshot of a dialog asks it
// for its colour on the model's thread, and the dialog then posts its destruction, which runs
// before the view's next visit.

#include <gtest/gtest.h>

#include "WxView/DialogView.h"
#include "WxView/ViewHost.h"
#include "WxView/WxTestSupport.h"

#include "UiModel/Dialog.h"
#include "UiModel/ScriptedUiServices.h"
#include "UiModel/UiThread.h"

#include <wx/app.h>

#include <functional>
#include <memory>
#include <vector>

using namespace ui;

namespace {

const int kOwner = 9400;
const int kAbove = 9401;
const int kPage = 9402;
const int kOpenAbove = 10;

void registerTemplates()
{
    DialogTemplate owner;
    owner.id = kOwner;
    owner.width = 200;
    owner.height = 120;
    owner.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    owner.caption = "Owner";
    owner.controls = {controlTemplate(kOpenAbove, ControlKind::PushButton, 8, 8, 60, 14, 0, "Open")};
    ResourceTable::instance().addDialog(owner);

    DialogTemplate above = owner;
    above.id = kAbove;
    above.caption = "Above";
    above.controls = {controlTemplate(IDCANCEL, ControlKind::PushButton, 8, 8, 60, 14, 0, "Cancel")};
    ResourceTable::instance().addDialog(above);

    DialogTemplate page;
    page.id = kPage;
    page.width = 100;
    page.height = 60;
    page.style = WS_CHILD | WS_VISIBLE;
    page.controls = {controlTemplate(20, ControlKind::PushButton, 5, 30, 50, 14, 0, "On the page")};
    ResourceTable::instance().addDialog(page);
}

// A dialog that runs a piece of work once, on the model's thread, when the view next takes its
// snapshot (which asks the dialog for its own colour).
class WatchedDialog : public Dialog {
public:
    using Dialog::Dialog;
    using Dialog::onCommand;
    std::function<void()> atNextSnapshot;
    // A page of its own, made when it opens if `withPage`.
    bool withPage = false;
    std::unique_ptr<Dialog> page;

    void makePage()
    {
        page = std::make_unique<Dialog>(kPage, this);
        page->create(this);
    }

    bool ctlColor(const Control* control, Colour& background) override
    {
        if (!control && atNextSnapshot) {
            const std::function<void()> work = std::move(atNextSnapshot);
            atNextSnapshot = nullptr;
            work();
        }
        return Dialog::ctlColor(control, background);
    }

protected:
    bool onInitDialog() override
    {
        Dialog::onInitDialog();
        if (withPage)
            makePage();
        return true;
    }
};

class GoneDialogView : public ::testing::Test {
protected:
    void SetUp() override
    {
        WXTEST_REQUIRE_DISPLAY();
        registerTemplates();
        m_ui.start([this] { return new UiApplication(m_services); },
                   [this](UiApplication& app) {
                       WatchedDialog owner(kOwner);
                       owner.onCommand(BN_CLICKED, kOpenAbove, [this, &owner] {
                           // On the heap, as the program's dialogs are: a read after it went is caught.
                           auto above = std::make_unique<WatchedDialog>(kAbove, &owner);
                           above->withPage = m_abovePage;
                           m_above = above.get();
                           above->doModal();
                           m_above = nullptr;
                       });
                       app.setMainWindow(&owner);
                       m_owner = &owner;
                       owner.doModal();
                       owner.page.reset();
                   });
        m_owner = dynamic_cast<WatchedDialog*>(m_ui.application()->waitForModal(kOwner, 5000));
        ASSERT_NE(m_owner, nullptr);
    }

    void TearDown() override
    {
        m_host.reset();
        std::string whyNot;
        if (wxtest::windowsAvailable(whyNot)) {
            for (wxview::DialogView* view : views())
                view->Destroy();
            wxtest::pumpFor(50);
        }
        m_ui.stop();
    }

    // Opens the dialog above the owner and waits until it runs.
    void openAbove(bool withPage)
    {
        m_abovePage = withPage;
        ASSERT_TRUE(m_ui.post([this] { m_owner->dispatchCommand(kOpenAbove, BN_CLICKED); }));
        ASSERT_NE(m_ui.application()->waitForModal(kAbove, 5000), nullptr);
    }

    void onModel(const std::function<void()>& work) { ASSERT_TRUE(m_ui.invoke(work, 5000)); }

    // Posts the work on the model's thread (it runs after the snapshot being taken).
    void postOnModel(std::function<void()> work) { ASSERT_TRUE(m_ui.post(std::move(work))); }

    // The windows of this test's dialogs that are up (not going).
    static std::vector<wxview::DialogView*> views()
    {
        std::vector<wxview::DialogView*> up;
        for (wxWindow* window : wxTopLevelWindows) {
            auto* view = dynamic_cast<wxview::DialogView*>(window);
            const int shown = view ? view->snapshot().templateId : 0;
            if (view && !view->isGoing() && (shown == kOwner || shown == kAbove))
                up.push_back(view);
        }
        return up;
    }
    static size_t viewsUp() { return views().size(); }

    ScriptedUiServices m_services;
    UiThread m_ui;
    WatchedDialog* m_owner = nullptr;
    WatchedDialog* m_above = nullptr; // the model's thread only
    bool m_abovePage = false;
    std::unique_ptr<wxview::ViewHost> m_host;
};

} // namespace

TEST_F(GoneDialogView, APageThatGoesBetweenTheSnapshotListingItAndItsSurfaceGetsNone)
{
    m_host = std::make_unique<wxview::ViewHost>(m_ui);
    m_host->scan();
    wxview::DialogView* owner = m_host->viewOfTemplate(kOwner);
    ASSERT_NE(owner, nullptr);
    // A page is made, and goes again as soon as a snapshot has listed it.
    onModel([this] {
        m_owner->makePage();
        m_owner->atNextSnapshot = [this] { postOnModel([this] { m_owner->page.reset(); }); };
    });
    ASSERT_TRUE(owner->refresh());
    EXPECT_EQ(owner->page(kPage), nullptr);
    // The next look finds it gone, the window still there.
    ASSERT_TRUE(owner->refresh());
    EXPECT_EQ(owner->page(kPage), nullptr);
    EXPECT_TRUE(owner->snapshot().pages.empty());
    // A page made again gets its surface.
    onModel([this] { m_owner->makePage(); });
    ASSERT_TRUE(owner->refresh());
    EXPECT_NE(owner->page(kPage), nullptr);
}

// The dialog above the owner ends at a snapshot the host's first scan takes: the owner's, before
// the dialog's own window is built; or its own first one, which lists its page, before the page's
// surface is built (as the close ends a dialog whose window is still being built).
struct EndCase {
    friend void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    bool withPage;
    bool atItsOwnSnapshot; // else at the owner's
    bool getsAWindow;      // built from the snapshot taken before it ended
};

const EndCase kEndCases[] = {
    {"between_the_scan_and_its_window", false, false, false},
    {"with_its_page_while_the_page_is_built", true, true, true},
};

class GoneDialogEnds : public GoneDialogView, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GoneDialogEnds, ItsWindowIsNotBuiltOrGoesAtOnceWithNoPage)
{
    const EndCase& c = GetParam();
    openAbove(c.withPage);
    onModel([this, &c] {
        WatchedDialog* watched = c.atItsOwnSnapshot ? m_above : m_owner;
        watched->atNextSnapshot = [this] {
            postOnModel([this] {
                if (m_above)
                    m_above->endDialog(IDCANCEL);
            });
        };
    });
    m_host = std::make_unique<wxview::ViewHost>(m_ui);
    m_host->scan();
    EXPECT_NE(m_host->viewOfTemplate(kOwner), nullptr);
    wxview::DialogView* above = m_host->viewOfTemplate(kAbove);
    EXPECT_EQ(above != nullptr, c.getsAWindow);
    if (above) {
        EXPECT_EQ(above->page(kPage), nullptr);
        EXPECT_FALSE(above->refresh());
    }
    EXPECT_TRUE(wxtest::pumpUntil([] { return viewsUp() == 1u; }));
    EXPECT_TRUE(m_ui.application()->waitForModalEnd(kAbove, 5000));
}

INSTANTIATE_TEST_SUITE_P(Moments, GoneDialogEnds, ::testing::ValuesIn(kEndCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });
