// Dialogs on the control model: made from their templates, run modally on a UI thread and
// driven from the test thread, message maps, the dialog keys, data exchange, member controls
// and child pages.

#include <gtest/gtest.h>

#include "UiModel/DataExchange.h"
#include "UiModel/Dialog.h"
#include "UiModel/UserInput.h"
#include "UiModelTestSupport.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace ui;

namespace {

using ui::controlTemplate;

const int kTestDialog = 9100;
const int kNestedDialog = 9101;
const int kPage = 9102;

void registerTemplates()
{
    DialogTemplate d;
    d.id = kTestDialog;
    d.width = 200;
    d.height = 100;
    d.fontFace = "MS Shell Dlg";
    d.fontSize = 8;
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    d.caption = "测试";
    d.controls = {
        controlTemplate(10, ControlKind::PushButton, 10, 10, 40, 14, CS_DEFAULT_BUTTON, "确定"),
        controlTemplate(11, ControlKind::CheckBox, 10, 30, 40, 10, CS_AUTO_CHECK, "Tick"),
        controlTemplate(12, ControlKind::PushButton, 60, 10, 40, 14, 0, "Nested"),
        controlTemplate(13, ControlKind::Edit, 10, 50, 60, 14, CS_DIGITS_ONLY, ""),
        controlTemplate(14, ControlKind::Edit, 80, 50, 60, 14, 0, ""),
        controlTemplate(15, ControlKind::ComboBox, 10, 70, 60, 40, CS_DROP_DOWN_LIST, ""),
        controlTemplate(16, ControlKind::TabControl, 100, 70, 90, 25, 0, ""),
        controlTemplate(-1, ControlKind::Static, 0, 0, 200, 1, CS_ETCHED_FRAME, ""),
        controlTemplate(17, ControlKind::ListView, 150, 10, 45, 50, CS_REPORT, ""),
    };
    ResourceTable::instance().addDialog(d);

    DialogTemplate nested;
    nested.id = kNestedDialog;
    nested.width = 100;
    nested.height = 50;
    nested.style = WS_POPUP | WS_CAPTION;
    nested.controls = {controlTemplate(20, ControlKind::PushButton, 10, 10, 40, 14, 0, "Close")};
    ResourceTable::instance().addDialog(nested);

    DialogTemplate page;
    page.id = kPage;
    page.width = 80;
    page.height = 40;
    page.style = WS_CHILD;
    page.controls = {controlTemplate(30, ControlKind::PushButton, 5, 5, 40, 14, 0, "Page"),
                     controlTemplate(31, ControlKind::Edit, 5, 22, 40, 14)};
    ResourceTable::instance().addDialog(page);
}

class NestedDialog : public Dialog
{
public:
    explicit NestedDialog(Window* parent) : Dialog(kNestedDialog, parent)
    {
        onCommand(BN_CLICKED, 20, [this] { endDialog(77); });
    }
};

class TestDialog : public Dialog
{
public:
    explicit TestDialog(Window* parent = nullptr) : Dialog(kTestDialog, parent)
    {
        onCommand(BN_CLICKED, 10, [this] { ++defaultClicks; });
        onCommand(BN_CLICKED, 11, [this] { ++tickClicks; });
        onCommand(BN_CLICKED, 12, [this] {
            NestedDialog nested(this);
            nestedResult = nested.doModal();
        });
        onCommand(CBN_SELCHANGE, 15, [this] { ++selectionChanges; });
        onMessage(WM_USER + 5, [this](WParam w, LParam) {
            posted += static_cast<int>(w);
            return 0;
        });
    }

    bool preTranslateMessage(const Message& message) override
    {
        if (swallowKeys && message.message == WM_KEYDOWN)
            return true;
        return Dialog::preTranslateMessage(message);
    }

    int defaultClicks = 0;
    int tickClicks = 0;
    int selectionChanges = 0;
    intptr_t nestedResult = 0;
    int posted = 0;
    bool swallowKeys = false;

    int tick = 0;
    std::u16string number;
    std::u16string name;
    int comboIndex = 1;
    uint32_t port = 30001;
    ButtonControl tickBox;

protected:
    void doDataExchange(DataExchange& dx) override
    {
        ddxControl(dx, 11, tickBox);
        ddxCheck(dx, 11, tick);
        ddxUnsigned(dx, 13, port);
        ddxText(dx, 14, name, 5);
        ddxComboIndex(dx, 15, comboIndex);
    }

    bool onInitDialog() override
    {
        ComboBoxControl* combo = getDlgItemAs<ComboBoxControl>(15);
        combo->addString(u"IPC");
        combo->addString(u"NVR");
        return Dialog::onInitDialog();
    }
};

class DialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerTemplates();
        ui.start();
    }
    void TearDown() override { ui.thread.stop(); }

    // Runs the dialog modally on the UI thread; the result lands in `result`.
    void runModal(TestDialog& dialog)
    {
        ui.thread.post([&dialog, this] { result = dialog.doModal(); });
        ASSERT_NE(nullptr, ui.thread.application()->waitForModal(kTestDialog, 5000));
    }

    void onUi(const std::function<void()>& work) { ASSERT_TRUE(ui.thread.invoke(work)); }

    // Waits until no dialog of the template runs and the task that ran it has returned.
    void waitEnd(int templateId)
    {
        ASSERT_TRUE(ui.thread.application()->waitForModalEnd(templateId, 5000));
        onUi([] {});
    }

    TestUi ui;
    std::atomic<intptr_t> result{-100};
};

} // namespace

TEST_F(DialogFixture, AModalDialogIsMadeFromItsTemplateAndEndsWithItsResult)
{
    TestDialog dialog;
    runModal(dialog);
    onUi([&] {
        EXPECT_EQ(u"测试", dialog.getWindowText());
        ASSERT_EQ(9u, dialog.getControls().size());
        ButtonControl* ok = dialog.getDlgItemAs<ButtonControl>(10);
        ASSERT_NE(nullptr, ok);
        EXPECT_EQ(u"确定", ok->getWindowText());
        EXPECT_TRUE(ok->isDefaultButton());
        // 8-point font: 6 pixels per 4 horizontal units, 13 per 8 vertical ones.
        EXPECT_EQ((Rect{15, 16, 75, 39}), ok->getRect());
        EXPECT_NE(nullptr, dialog.getDlgItemAs<EditControl>(13));
        EXPECT_EQ(nullptr, dialog.getDlgItemAs<EditControl>(10));
        // The member object stands for control 11 and kept its resource text.
        EXPECT_EQ(&dialog.tickBox, dialog.getDlgItem(11));
        EXPECT_EQ(u"Tick", dialog.tickBox.getWindowText());
        EXPECT_EQ(1, dialog.getDlgItemAs<ComboBoxControl>(15)->getCurSel());
        EXPECT_EQ(u"30001", dialog.getDlgItemText(13));
        EXPECT_EQ(dialog.getHandle() != 0, true);
        EXPECT_TRUE(input::click(dialog, 10));
        EXPECT_TRUE(input::pressKey(dialog, VK_ESCAPE));
    });
    waitEnd(kTestDialog);
    EXPECT_EQ(IDCANCEL, result);
    onUi([&] {
        EXPECT_EQ(1, dialog.defaultClicks);
        EXPECT_FALSE(dialog.isCreated());
        EXPECT_FALSE(dialog.tickBox.isAttached());
    });
}

TEST_F(DialogFixture, AMissingTemplateMakesNoDialog)
{
    onUi([&] {
        Dialog missing(4242);
        EXPECT_EQ(-1, missing.doModal());
        EXPECT_FALSE(missing.create(nullptr));
    });
}

TEST_F(DialogFixture, ClicksReachOnlyEnabledShownControlsAndAutoCheckBoxesTickThemselves)
{
    TestDialog dialog;
    runModal(dialog);
    onUi([&] {
        EXPECT_TRUE(input::click(dialog, 11));
        EXPECT_EQ(1, dialog.tickBox.getCheck());
        dialog.tickBox.enableWindow(false);
        EXPECT_FALSE(input::click(dialog, 11));
        dialog.tickBox.enableWindow(true);
        dialog.tickBox.showWindow(SW_HIDE);
        EXPECT_FALSE(input::click(dialog, 11));
        EXPECT_EQ(1, dialog.tickClicks);
        EXPECT_EQ(1, dialog.tickBox.getCheck());
        EXPECT_FALSE(input::click(dialog, 999));
        EXPECT_TRUE(input::selectComboItem(dialog, 15, 0));
        EXPECT_FALSE(input::selectComboItem(dialog, 15, 2));
        EXPECT_EQ(1, dialog.selectionChanges);
        dialog.endDialog(5);
    });
    waitEnd(kTestDialog);
    EXPECT_EQ(5, result);
}

TEST_F(DialogFixture, AListColumnIsResizedByItsHeaderOnlyWhereAUserCouldReachIt)
{
    TestDialog dialog;
    runModal(dialog);
    onUi([&] {
        auto* list = dialog.getDlgItemAs<ListViewControl>(17);
        ASSERT_NE(nullptr, list);
        list->insertColumn(0, u"A", LVCFMT_CENTER, 80);
        list->insertColumn(1, u"B", LVCFMT_CENTER, 60);
        EXPECT_TRUE(input::resizeListColumn(dialog, 17, 0, 140));
        EXPECT_EQ(140, list->getColumn(0).width);
        EXPECT_EQ(60, list->getColumn(1).width);
        // Dragged past the column's left edge: no width at all.
        EXPECT_TRUE(input::resizeListColumn(dialog, 17, 1, -15));
        EXPECT_EQ(0, list->getColumn(1).width);
        EXPECT_FALSE(input::resizeListColumn(dialog, 17, 2, 50)) << "no such column";
        EXPECT_FALSE(input::resizeListColumn(dialog, 10, 0, 50)) << "not a list";
        list->enableWindow(false);
        EXPECT_FALSE(input::resizeListColumn(dialog, 17, 0, 50));
        EXPECT_EQ(140, list->getColumn(0).width);
        dialog.endDialog(1);
    });
    waitEnd(kTestDialog);
}

TEST_F(DialogFixture, EnterClicksTheDefaultButtonOrSendsOkAndPreTranslationMaySwallowKeys)
{
    TestDialog dialog;
    runModal(dialog);
    onUi([&] {
        dialog.swallowKeys = true;
        EXPECT_TRUE(input::pressKey(dialog, VK_RETURN));
        EXPECT_TRUE(input::pressKey(dialog, VK_ESCAPE));
        EXPECT_EQ(0, dialog.defaultClicks);
        EXPECT_TRUE(dialog.isModalRunning());
        dialog.swallowKeys = false;
        EXPECT_TRUE(input::pressKey(dialog, VK_RETURN));
        EXPECT_EQ(1, dialog.defaultClicks);
        // Without an enabled default button Enter is the OK command, which ends the dialog.
        dialog.getDlgItem(10)->enableWindow(false);
        EXPECT_TRUE(input::pressKey(dialog, VK_RETURN));
    });
    waitEnd(kTestDialog);
    EXPECT_EQ(IDOK, result);
}

TEST_F(DialogFixture, TheFirstTabStopHasTheFocusAtOpenAndTabAndShiftTabMoveIt)
{
    TestDialog dialog;
    runModal(dialog);
    onUi([&] {
        // Tab order is template order, texts and separators left out; the tab control and the
        // list come after the edits and the combo box.
        const std::vector<int> order = {10, 11, 12, 13, 14, 15, 16, 17};
        ASSERT_NE(dialog.getFocusControl(), nullptr);
        EXPECT_EQ(dialog.getFocusControl()->getId(), 10);
        for (size_t i = 1; i <= order.size(); ++i)
        {
            ASSERT_TRUE(input::pressTab(dialog));
            EXPECT_EQ(dialog.getFocusControl()->getId(), order[i % order.size()]) << i;
        }
        ASSERT_TRUE(input::pressTab(dialog, true));
        EXPECT_EQ(dialog.getFocusControl()->getId(), 17);
        // A disabled or hidden control is passed over.
        dialog.getDlgItem(11)->enableWindow(false);
        dialog.getDlgItem(12)->showWindow(SW_HIDE);
        dialog.getDlgItem(10)->setFocus();
        ASSERT_TRUE(input::pressTab(dialog));
        EXPECT_EQ(dialog.getFocusControl()->getId(), 13);
        ASSERT_TRUE(input::pressTab(dialog, true));
        EXPECT_EQ(dialog.getFocusControl()->getId(), 10);
    });
    onUi([&] { dialog.endDialog(IDCANCEL); });
    waitEnd(kTestDialog);
}

TEST_F(DialogFixture, EnterClicksTheFocusedPushButtonElseTheDefaultOne)
{
    TestDialog dialog;
    runModal(dialog);
    // The check box has the focus: Enter is the default button's, and ticks nothing.
    onUi([&] {
        dialog.getDlgItem(11)->setFocus();
        EXPECT_TRUE(input::pressKey(dialog, VK_RETURN));
        EXPECT_EQ(1, dialog.defaultClicks);
        EXPECT_EQ(0, dialog.tickClicks);
        EXPECT_EQ(0, dialog.tickBox.getCheck());
    });
    // The button that opens the nested dialog has the focus: Enter clicks it (posted: the click
    // returns when the nested dialog ends).
    ui.thread.post([&] {
        dialog.getDlgItem(12)->setFocus();
        EXPECT_TRUE(input::pressKey(dialog, VK_RETURN));
    });
    Dialog* nested = ui.thread.application()->waitForModal(kNestedDialog, 5000);
    ASSERT_NE(nullptr, nested);
    onUi([&] { EXPECT_TRUE(input::click(*nested, 20)); });
    waitEnd(kNestedDialog);
    onUi([&] {
        EXPECT_EQ(77, dialog.nestedResult);
        EXPECT_EQ(1, dialog.defaultClicks);
        EXPECT_TRUE(dialog.isModalRunning());
        dialog.endDialog(IDCANCEL);
    });
    waitEnd(kTestDialog);
}

// A window has one focus: Tab goes on from the dialog's own controls into those of a child page
// that shows, and round again; the page's focus is the window's.
TEST_F(DialogFixture, TabGoesThroughTheControlsOfAShownChildPageAfterTheDialogsOwn)
{
    TestDialog dialog;
    runModal(dialog);
    onUi([&] {
        Dialog page(kPage);
        ASSERT_TRUE(page.create(&dialog));
        // Made inside the window, the page leaves the window's focus where it was.
        ASSERT_NE(nullptr, dialog.getFocusControl());
        EXPECT_EQ(10, dialog.getFocusControl()->getId());
        // A hidden page is not in the tab order.
        dialog.getDlgItem(17)->setFocus();
        ASSERT_TRUE(input::pressTab(dialog));
        EXPECT_EQ(10, dialog.getFocusControl()->getId());

        page.showWindow(SW_SHOW);
        dialog.getDlgItem(17)->setFocus();
        ASSERT_TRUE(input::pressTab(dialog));
        EXPECT_EQ(page.getDlgItem(30), dialog.getFocusControl());
        EXPECT_EQ(page.getDlgItem(30), page.getFocusControl());
        EXPECT_TRUE(page.getDlgItem(30)->hasFocus());
        EXPECT_FALSE(dialog.getDlgItem(17)->hasFocus());
        ASSERT_TRUE(input::pressTab(dialog));
        EXPECT_EQ(page.getDlgItem(31), dialog.getFocusControl());
        ASSERT_TRUE(input::pressTab(dialog));
        EXPECT_EQ(10, dialog.getFocusControl()->getId());
        ASSERT_TRUE(input::pressTab(dialog, true));
        EXPECT_EQ(page.getDlgItem(31), dialog.getFocusControl());
        // A page's control that can no longer take the focus hands it on in the window's order.
        page.getDlgItem(31)->enableWindow(false);
        EXPECT_EQ(10, dialog.getFocusControl()->getId());
        page.getDlgItem(30)->setFocus();
        EXPECT_EQ(page.getDlgItem(30), dialog.getFocusControl());
    });
    // The page has gone with the focus on its button: the window's focus does not stay on it.
    onUi([&] {
        EXPECT_EQ(nullptr, dialog.getFocusControl());
        ASSERT_TRUE(input::pressTab(dialog));
        EXPECT_EQ(10, dialog.getFocusControl()->getId());
        dialog.endDialog(IDCANCEL);
    });
    waitEnd(kTestDialog);
}

TEST_F(DialogFixture, AFocusControlThatIsDisabledOrHiddenHandsTheFocusOnAndEscapeStillCloses)
{
    const struct
    {
        const char* how;
        std::function<void(Control&)> takeAway;
    } cases[] = {
        {"disabled", [](Control& c) { c.enableWindow(false); }},
        {"hidden", [](Control& c) { c.showWindow(SW_HIDE); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        TestDialog dialog;
        runModal(dialog);
        onUi([&] {
            dialog.getDlgItem(12)->setFocus();
            c.takeAway(*dialog.getDlgItem(12));
            ASSERT_NE(dialog.getFocusControl(), nullptr);
            EXPECT_EQ(dialog.getFocusControl()->getId(), 13);
            // A control without the focus changes nothing when it goes.
            dialog.getDlgItem(10)->enableWindow(false);
            EXPECT_EQ(dialog.getFocusControl()->getId(), 13);
            EXPECT_TRUE(input::pressKey(dialog, VK_ESCAPE));
        });
        waitEnd(kTestDialog);
        EXPECT_EQ(IDCANCEL, result);
    }
}

TEST_F(DialogFixture, ANestedModalDisablesItsParentAndIsTheActiveWindowWhileItRuns)
{
    TestDialog dialog;
    runModal(dialog);
    // The click opens a nested modal dialog: it is posted, since it returns only when that ends.
    ui.thread.post([&] { EXPECT_TRUE(input::click(dialog, 12)); });
    Dialog* nested = ui.thread.application()->waitForModal(kNestedDialog, 5000);
    ASSERT_NE(nullptr, nested);
    onUi([&] {
        EXPECT_EQ(nested, ui.thread.application()->getActiveWindow());
        EXPECT_FALSE(dialog.isWindowEnabled());
        EXPECT_FALSE(input::click(dialog, 10));
        EXPECT_TRUE(input::click(*nested, 20));
    });
    ASSERT_TRUE(ui.thread.application()->waitForModalEnd(kNestedDialog, 5000));
    onUi([&] {
        EXPECT_EQ(77, dialog.nestedResult);
        EXPECT_TRUE(dialog.isWindowEnabled());
        EXPECT_EQ(&dialog, ui.thread.application()->getActiveWindow());
        EXPECT_TRUE(input::systemCommand(dialog, SC_CLOSE));
    });
    waitEnd(kTestDialog);
    EXPECT_EQ(IDCANCEL, result);
}

TEST_F(DialogFixture, DataExchangeStopsAtAValueItCannotTakeAndSaysSo)
{
    TestDialog dialog;
    runModal(dialog);
    onUi([&] {
        EXPECT_TRUE(input::typeText(dialog, 13, u"12a34"));
        EXPECT_EQ(u"1234", dialog.getDlgItemText(13));
        EXPECT_TRUE(input::typeText(dialog, 14, u"abcdefgh"));
        EXPECT_EQ(u"abcde", dialog.getDlgItemText(14));
        EXPECT_TRUE(dialog.updateData(true));
        EXPECT_EQ(1234u, dialog.port);
        EXPECT_EQ(u"abcde", dialog.name);

        // An empty number field: reported, the port keeps its value and the later members too.
        input::typeText(dialog, 13, u"");
        input::typeText(dialog, 14, u"xy");
        EXPECT_FALSE(dialog.updateData(true));
        EXPECT_EQ(1234u, dialog.port);
        EXPECT_EQ(u"abcde", dialog.name);
        dialog.setDlgItemText(13, u"99999999999");
        EXPECT_FALSE(dialog.updateData(true));
        dialog.endDialog(IDOK);
    });
    waitEnd(kTestDialog);
    EXPECT_EQ(2u, ui.services.count(PromptRecord::MessageBox));
}

TEST_F(DialogFixture, PostedMessagesRunOnTheUiThreadAndAreDroppedOnceTheWindowIsGone)
{
    TestDialog dialog;
    runModal(dialog);
    std::thread::id uiThread;
    onUi([&] { uiThread = std::this_thread::get_id(); });
    std::thread worker([&] {
        EXPECT_TRUE(dialog.postMessage(WM_USER + 5, 2, 0));
        EXPECT_TRUE(dialog.postMessage(WM_USER + 5, 3, 0));
    });
    worker.join();
    onUi([&] {
        EXPECT_EQ(5, dialog.posted);
        dialog.endDialog(IDOK);
    });
    waitEnd(kTestDialog);
    EXPECT_FALSE(dialog.postMessage(WM_USER + 5, 7, 0));
    onUi([&] { EXPECT_EQ(5, dialog.posted); });
    EXPECT_NE(std::this_thread::get_id(), uiThread);
}

TEST_F(DialogFixture, AChildPageShowsOnlyWhileItsContainerAndParentShow)
{
    TestDialog dialog;
    runModal(dialog);
    onUi([&] {
        Dialog page(kPage);
        ASSERT_TRUE(page.create(&dialog, dialog.getDlgItem(16)));
        EXPECT_TRUE(page.isChild());
        EXPECT_EQ(&dialog, page.getTopLevel());
        EXPECT_FALSE(page.isWindowVisible()); // the template has no visible style
        page.showWindow(SW_SHOW);
        EXPECT_TRUE(page.isShownOnScreen());
        EXPECT_TRUE(input::click(page, 30));
        dialog.getDlgItem(16)->showWindow(SW_HIDE);
        EXPECT_FALSE(page.isShownOnScreen());
        EXPECT_FALSE(input::click(page, 30));
        // A key pressed on the page walks up to the dialog: Escape cancels the dialog.
        EXPECT_TRUE(input::pressKey(dialog, VK_ESCAPE));
    });
    waitEnd(kTestDialog);
}

TEST_F(DialogFixture, ShuttingTheUiThreadDownEndsARunningModalLoop)
{
    TestDialog dialog;
    runModal(dialog);
    ui.thread.stop();
    EXPECT_TRUE(ui.thread.bodyFinished());
    EXPECT_FALSE(dialog.isCreated());
}

// A caller that stops waiting for its work has returned, and its work refers to the caller's
// own variables: a work that had not started by then never runs, and one that had started is
// waited for to its end.
TEST_F(DialogFixture, AnInvokeThatTimesOutLeavesNoWorkBehindItsCaller)
{
    std::mutex gate;
    std::unique_lock<std::mutex> hold(gate);
    std::atomic<bool> busy{false};
    ASSERT_TRUE(ui.thread.post([&] {
        busy = true;
        std::lock_guard<std::mutex> wait(gate);
    }));
    while (!busy)
        std::this_thread::yield();
    std::atomic<int> ran{0};
    EXPECT_FALSE(ui.thread.invoke([&] { ++ran; }, 20));
    hold.unlock();
    onUi([] {});
    EXPECT_EQ(ran.load(), 0);

    // A work that outlasts the time: when the call returns, the work has either finished (and
    // the call says it ran) or it never starts.
    std::atomic<bool> started{false};
    std::atomic<bool> finished{false};
    const bool done = ui.thread.invoke(
        [&] {
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            finished = true;
        },
        20);
    EXPECT_EQ(done, finished.load());
    EXPECT_EQ(started.load(), finished.load());
    onUi([] {});
    EXPECT_EQ(started.load(), done);
}

// Once the program closes, a modal dialog ends as soon as its window is initialised, without its
// loop: one whose initialisation was under way when the close was asked (the case of a box shown
// by the start, whose loop runs the close meanwhile), and one started afterwards.
TEST_F(DialogFixture, AfterEndModalsADialogEndsOnceItsStartIsThrough)
{
    class ClosedDuringItsStart : public TestDialog {
    protected:
        bool onInitDialog() override
        {
            application().endModals();
            return TestDialog::onInitDialog();
        }
    };
    ClosedDuringItsStart starting;
    TestDialog later;
    std::atomic<intptr_t> laterResult{-100};
    ui.thread.post([&] {
        result = starting.doModal();
        laterResult = later.doModal();
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (laterResult == -100 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // A dialog that runs its loop after all is ended here, so that the test fails rather than hangs.
    onUi([&] {
        if (starting.isModalRunning())
            starting.endDialog(IDOK);
    });
    onUi([&] {
        if (later.isModalRunning())
            later.endDialog(IDOK);
    });
    onUi([] {});
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(IDCANCEL, laterResult);
    EXPECT_TRUE(ui.thread.application()->modalsEnded());
}
