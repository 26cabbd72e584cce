// The prompts asked through the application are modal: the owner's window takes no input while
// one is up (input queued before it came up and input that comes meanwhile both reach nothing),
// other work goes on, and when it returns the window takes input again with the focus where it
// was; nested prompts and modal dialogs each undo only what they did, a hold released behind
// queued input leaves the window to a prompt or dialog that came up after it, and a window that
// went meanwhile is left alone.

#include <gtest/gtest.h>

#include "UiModel/Dialog.h"
#include "UiModel/UserInput.h"
#include "UiModel/WindowHold.h"
#include "UiModelTestSupport.h"

#include <atomic>

using namespace ui;

namespace {

const int kAsking = 9120;
const int kAskingPage = 9121;
const int kAbove = 9122;

const int kAsk = 40;
const int kOther = 41;
const int kTick = 42;
const int kAskOnPage = 50;
const int kOpenAbove = 43;
const int kAskAbove = 60;
const unsigned kOwnCommand = 0x0010;

void registerTemplates()
{
    DialogTemplate d;
    d.id = kAsking;
    d.width = 200;
    d.height = 120;
    d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    d.controls = {
        controlTemplate(kAsk, ControlKind::PushButton, 10, 10, 40, 14, 0, "Ask"),
        controlTemplate(kOther, ControlKind::PushButton, 60, 10, 40, 14, 0, "Other"),
        controlTemplate(kTick, ControlKind::CheckBox, 10, 30, 40, 10, CS_AUTO_CHECK, "Tick"),
        controlTemplate(kOpenAbove, ControlKind::PushButton, 110, 10, 40, 14, 0, "Above"),
    };
    ResourceTable::instance().addDialog(d);

    DialogTemplate page;
    page.id = kAskingPage;
    page.width = 80;
    page.height = 40;
    page.style = WS_CHILD;
    page.controls = {controlTemplate(kAskOnPage, ControlKind::PushButton, 5, 5, 40, 14, 0, "Ask here")};
    ResourceTable::instance().addDialog(page);

    DialogTemplate above;
    above.id = kAbove;
    above.width = 100;
    above.height = 50;
    above.style = WS_POPUP | WS_CAPTION;
    above.controls = {controlTemplate(kAskAbove, ControlKind::PushButton, 10, 10, 40, 14, 0, "Ask")};
    ResourceTable::instance().addDialog(above);
}

enum class Owner {
    Dialog, // the dialog whose button asks
    Page,   // a child page of it
    None,   // no owner: the active window's
};

// Asks the prompt of a kind with the given owner; what it answered: a box's or a menu's answer,
// a chooser's 1 for a choice and 0 for none.
int ask(PromptRecord::Kind kind, Window* owner)
{
    IUiServices& services = UiApplication::current()->services();
    std::u16string path;
    switch (kind) {
    case PromptRecord::MessageBox:
        return services.messageBox(owner, u"Go on?", u"", MB_OKCANCEL);
    case PromptRecord::Folder:
        return services.browseForFolder(owner, u"Folder", BIF_RETURNONLYFSDIRS, path) ? 1 : 0;
    case PromptRecord::File:
        return services.getOpenFileName(owner, u"File", 0, path) ? 1 : 0;
    case PromptRecord::PopupMenu: {
        MenuItem popup;
        MenuItem item;
        item.command = 31;
        item.text = u"English";
        popup.items.push_back(item);
        return services.trackPopupMenu(popup, TPM_LEFTALIGN, Point{0, 0}, owner);
    }
    }
    return -1;
}

class AboveDialog : public Dialog {
public:
    AboveDialog(Window* parent, PromptRecord::Kind kind) : Dialog(kAbove, parent)
    {
        onCommand(BN_CLICKED, kAskAbove, [this, kind] { ask(kind, this); });
    }
};

class AskingPage : public Dialog {
public:
    AskingPage() : Dialog(kAskingPage)
    {
        onCommand(BN_CLICKED, kAskOnPage, [this] { ask(PromptRecord::MessageBox, this); });
    }
};

class AskingDialog : public Dialog {
public:
    AskingDialog() : Dialog(kAsking)
    {
        onCommand(BN_CLICKED, kAsk, [this] {
            ++asked;
            Window* owner = nullptr;
            if (owner_ == Owner::Dialog)
                owner = this;
            else if (owner_ == Owner::Page)
                owner = &page;
            answered = ask(kind, owner);
        });
        onCommand(BN_CLICKED, kOther, [this] { ++otherClicks; });
        onCommand(BN_CLICKED, kOpenAbove, [this] {
            AboveDialog above(this, kind);
            above.doModal();
        });
        onMessage(WM_SYSCOMMAND, [this](WParam command, LParam) {
            if (command == kOwnCommand)
                ++ownCommands;
            return 0;
        });
    }

    bool onInitDialog() override
    {
        page.create(this);
        page.showWindow(SW_SHOW);
        page.moveWindow(Rect{0, 60, 160, 100});
        return Dialog::onInitDialog();
    }

    PromptRecord::Kind kind = PromptRecord::MessageBox;
    Owner owner_ = Owner::Dialog;
    AskingPage page;
    std::atomic<int> asked{0};
    std::atomic<int> answered{-100};
    int otherClicks = 0;
    int ownCommands = 0;
};

class ModalPromptsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerTemplates();
        ui.start();
        ui.thread.post([this] {
            ui.thread.application()->setMainWindow(&dialog);
            dialog.doModal();
        });
        ASSERT_NE(nullptr, ui.thread.application()->waitForModal(kAsking, 5000));
    }
    void TearDown() override
    {
        // The dialog and its page go on the UI thread, before the application does.
        ui.services.endPrompts();
        ui.thread.post([this] { dialog.endDialog(IDCANCEL); });
        EXPECT_TRUE(ui.thread.application()->waitForModalEnd(kAsking, 5000));
        EXPECT_TRUE(ui.thread.invoke([this] { dialog.page.destroyWindow(); }, 5000));
        ui.thread.stop();
    }

    void onUi(const std::function<void()>& work) { ASSERT_TRUE(ui.thread.invoke(work, 5000)); }
    // Queues work behind whatever is queued now.
    void post(std::function<void()> work) { ASSERT_TRUE(ui.thread.post(std::move(work))); }

    // Holds every kind of prompt up.
    void holdAll()
    {
        for (PromptRecord::Kind kind :
             {PromptRecord::MessageBox, PromptRecord::Folder, PromptRecord::File, PromptRecord::PopupMenu})
            ui.services.holdPrompts(kind, true);
    }
    // Answers the prompt held up now as cancelled.
    bool cancelHeld(PromptRecord::Kind kind)
    {
        switch (kind) {
        case PromptRecord::MessageBox:
            return ui.services.answerHeldBox(IDCANCEL_ANSWER);
        case PromptRecord::Folder:
        case PromptRecord::File:
            return ui.services.answerHeldChooser(u"");
        case PromptRecord::PopupMenu:
            return ui.services.answerHeldMenu(0);
        }
        return false;
    }
    int focusId()
    {
        int id = 0;
        onUi([&] { id = dialog.getFocusControl() != nullptr ? dialog.getFocusControl()->getId() : 0; });
        return id;
    }

    TestUi ui;
    AskingDialog dialog;
};

struct PromptCase {
    friend void PrintTo(const PromptCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    PromptRecord::Kind kind;
    Owner owner;
};

class EachPrompt : public ModalPromptsFixture, public ::testing::WithParamInterface<PromptCase> {};

const PromptCase kPromptCases[] = {
    {"box_of_the_dialog", PromptRecord::MessageBox, Owner::Dialog},
    {"folder_chooser_of_the_dialog", PromptRecord::Folder, Owner::Dialog},
    {"file_chooser_of_a_page", PromptRecord::File, Owner::Page},
    {"menu_of_a_page", PromptRecord::PopupMenu, Owner::Page},
    {"box_without_owner", PromptRecord::MessageBox, Owner::None},
    {"menu_without_owner", PromptRecord::PopupMenu, Owner::None},
};

} // namespace

// Two clicks queued at once and a key, a tick, a click elsewhere and a system command behind
// them: the first click's prompt holds the window, so nothing else of it acts, also what comes
// while the prompt is up; work that is not input goes on. Once answered, the window takes input
// again, and the focus is back on the button that asked even where something moved it meanwhile.
TEST_P(EachPrompt, HoldsItsWindowsInputUntilItReturnsAndGivesTheFocusBack)
{
    const PromptCase& c = GetParam();
    dialog.kind = c.kind;
    dialog.owner_ = c.owner;
    holdAll();
    post([this] {
        MessageLoop& loop = ui.thread.application()->loop();
        loop.post([this] { input::click(dialog, kAsk); });
        loop.post([this] { input::click(dialog, kAsk); });
        loop.post([this] { input::pressTab(dialog); });
        loop.post([this] { input::click(dialog, kTick); });
        loop.post([this] { input::click(dialog, kOther); });
        loop.post([this] { input::systemCommand(dialog, kOwnCommand); });
    });
    ASSERT_TRUE(ui.services.waitForHeld(c.kind, 5000));
    bool reached = true;
    int ran = 0;
    onUi([&] {
        EXPECT_FALSE(dialog.isWindowEnabled());
        // What comes while it is up reaches nothing either.
        reached = input::click(dialog, kOther) || input::click(dialog, kAsk) || input::pressTab(dialog) ||
                  input::click(dialog.page, kAskOnPage) || input::systemCommand(dialog, kOwnCommand);
        // Other work runs meanwhile, and a focus moved by it holds until the prompt returns.
        post([&ran] { ++ran; });
    });
    EXPECT_FALSE(reached);
    onUi([&] {
        EXPECT_EQ(1, ran);
        dialog.getDlgItem(kOther)->setFocus();
    });
    EXPECT_EQ(1u, ui.services.heldCount());
    ASSERT_TRUE(cancelHeld(c.kind));
    onUi([] {});

    EXPECT_EQ(1, dialog.asked.load());
    EXPECT_EQ(1u, ui.services.count(c.kind));
    onUi([&] {
        EXPECT_TRUE(dialog.isWindowEnabled());
        EXPECT_EQ(0, dialog.otherClicks);
        EXPECT_EQ(0, dialog.ownCommands);
        EXPECT_EQ(0, dialog.getDlgItemAs<ButtonControl>(kTick)->getCheck());
    });
    EXPECT_EQ(kAsk, focusId());
    onUi([&] { EXPECT_TRUE(input::click(dialog, kOther)); });
    onUi([&] { EXPECT_EQ(1, dialog.otherClicks); });
}

INSTANTIATE_TEST_SUITE_P(Prompts, EachPrompt, ::testing::ValuesIn(kPromptCases),
                         [](const ::testing::TestParamInfo<PromptCase>& info) { return info.param.name; });

// The focus goes back only to a control that can still take it: one disabled while the prompt
// was up leaves the focus where it went.
TEST_F(ModalPromptsFixture, TheFocusGoesBackOnlyToAControlThatCanStillTakeIt)
{
    holdAll();
    post([this] { input::click(dialog, kAsk); });
    ASSERT_TRUE(ui.services.waitForHeldBox(5000));
    onUi([&] { dialog.getDlgItem(kAsk)->enableWindow(false); });
    const int movedTo = focusId();
    EXPECT_NE(kAsk, movedTo);
    ASSERT_TRUE(ui.services.answerHeldBox(IDOK_ANSWER));
    onUi([] {});
    EXPECT_EQ(movedTo, focusId());
    onUi([&] { EXPECT_TRUE(dialog.isWindowEnabled()); });
}

// A prompt inside a prompt, a prompt under a modal dialog and a prompt of a modal dialog: each
// undoes only what it did, so a window stays disabled while anything above it still holds it.
TEST_F(ModalPromptsFixture, NestedPromptsAndModalDialogsEachUndoOnlyWhatTheyDid)
{
    holdAll();
    // Box in box, both on the dialog.
    post([this] { input::click(dialog, kAsk); });
    ASSERT_TRUE(ui.services.waitForHeldBox(5000));
    post([] { ask(PromptRecord::MessageBox, nullptr); });
    ASSERT_TRUE(ui.services.waitForCount(PromptRecord::MessageBox, 2, 5000));
    ASSERT_TRUE(ui.services.answerHeldBox(IDOK_ANSWER));
    onUi([&] { EXPECT_FALSE(dialog.isWindowEnabled()) << "the inner box enabled what the outer one holds"; });
    ASSERT_TRUE(ui.services.answerHeldBox(IDOK_ANSWER));
    onUi([&] { EXPECT_TRUE(dialog.isWindowEnabled()); });

    // A modal dialog above, and a prompt on each window while it runs.
    post([this] { input::click(dialog, kOpenAbove); });
    Dialog* above = ui.thread.application()->waitForModal(kAbove, 5000);
    ASSERT_NE(nullptr, above);
    post([this] { ask(PromptRecord::Folder, &dialog); });
    ASSERT_TRUE(ui.services.waitForHeld(PromptRecord::Folder, 5000));
    ASSERT_TRUE(ui.services.answerHeldChooser(u""));
    onUi([&] {
        EXPECT_FALSE(dialog.isWindowEnabled()) << "a prompt enabled the window beneath a modal dialog";
        EXPECT_TRUE(above->isWindowEnabled());
    });
    post([above] { input::click(*above, kAskAbove); });
    ASSERT_TRUE(ui.services.waitForHeldBox(5000));
    onUi([&] {
        EXPECT_FALSE(above->isWindowEnabled());
        EXPECT_FALSE(dialog.isWindowEnabled());
    });
    ASSERT_TRUE(ui.services.answerHeldBox(IDOK_ANSWER));
    onUi([&] {
        EXPECT_TRUE(above->isWindowEnabled());
        EXPECT_FALSE(dialog.isWindowEnabled());
        above->endDialog(IDCANCEL);
    });
    ASSERT_TRUE(ui.thread.application()->waitForModalEnd(kAbove, 5000));
    onUi([&] { EXPECT_TRUE(dialog.isWindowEnabled()); });
}

// The owner's window goes while its prompt is up (a modeless pop-up the program hides and
// destroys): the prompt's return touches nothing of it, and the window beneath is not held.
TEST_F(ModalPromptsFixture, AWindowThatGoesWhileItsPromptIsUpIsLeftAlone)
{
    holdAll();
    auto popup = std::make_shared<AboveDialog>(&dialog, PromptRecord::PopupMenu);
    onUi([&] {
        ASSERT_TRUE(popup->create(&dialog));
        popup->showWindow(SW_SHOW);
    });
    post([popup] { input::click(*popup, kAskAbove); });
    ASSERT_TRUE(ui.services.waitForHeld(PromptRecord::PopupMenu, 5000));
    onUi([&] {
        EXPECT_FALSE(popup->isWindowEnabled());
        EXPECT_TRUE(dialog.isWindowEnabled()) << "a pop-up's prompt holds its own window only";
        popup->destroyWindow();
    });
    ASSERT_TRUE(ui.services.answerHeldMenu(31));
    onUi([&] {
        EXPECT_FALSE(popup->isCreated());
        EXPECT_TRUE(dialog.isWindowEnabled());
        EXPECT_TRUE(input::click(dialog, kOther));
    });
    onUi([&] { popup.reset(); });
}

namespace {

struct LaterCase {
    friend void PrintTo(const LaterCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    bool modalDialog; // a modal dialog opened above the window, else a box up on it
};

class ReleasedBehindInput : public ModalPromptsFixture, public ::testing::WithParamInterface<LaterCase> {};

const LaterCase kLaterCases[] = {{"box_up_on_the_window", false}, {"modal_dialog_above", true}};

} // namespace

// Work that held the UI thread ends its hold by a task posted behind the input queued meanwhile,
// and a box or a modal dialog comes up on the window right after the work, in the same handler:
// that task runs while it is up, and the window stays disabled under it (a click queued behind the
// work reaches nothing, nor does one given while it is up); once it ends, the window takes input
// again, with the focus on the control that had it when the work began.
TEST_P(ReleasedBehindInput, LeavesTheWindowDisabledWhileALaterPromptOrDialogIsUp)
{
    const LaterCase& c = GetParam();
    holdAll();
    onUi([&] { dialog.getDlgItem(kTick)->setFocus(); });
    post([this, &c] {
        UiApplication& app = *ui.thread.application();
        MessageLoop& loop = app.loop();
        {
            const WindowHold hold(app, &dialog, WindowHold::kBehindQueuedInput);
            // Input that comes while the work holds the thread.
            loop.post([this] { input::click(dialog, kOther); });
        }
        if (c.modalDialog) {
            AboveDialog above(&dialog, PromptRecord::MessageBox);
            above.doModal();
        } else {
            ask(PromptRecord::MessageBox, &dialog);
        }
    });
    Dialog* above = nullptr;
    if (c.modalDialog) {
        above = ui.thread.application()->waitForModal(kAbove, 5000);
        ASSERT_NE(nullptr, above);
    } else {
        ASSERT_TRUE(ui.services.waitForHeldBox(5000));
    }
    // The hold's release has run behind the queued click by now.
    onUi([] {});
    bool reached = true;
    onUi([&] {
        EXPECT_EQ(1, dialog.inputHolds()) << "the window is held by what is up alone";
        EXPECT_FALSE(dialog.isWindowEnabled()) << "the release enabled the window under what is up";
        reached = input::click(dialog, kOther) || input::click(dialog, kTick);
    });
    EXPECT_FALSE(reached);
    if (c.modalDialog)
        onUi([&] { above->endDialog(IDCANCEL); });
    else
        ASSERT_TRUE(ui.services.answerHeldBox(IDCANCEL_ANSWER));
    onUi([] {});
    onUi([&] {
        EXPECT_TRUE(dialog.isWindowEnabled());
        EXPECT_EQ(0, dialog.inputHolds());
        EXPECT_EQ(0, dialog.otherClicks);
        EXPECT_EQ(0, dialog.getDlgItemAs<ButtonControl>(kTick)->getCheck());
    });
    EXPECT_EQ(kTick, focusId());
}

INSTANTIATE_TEST_SUITE_P(Later, ReleasedBehindInput, ::testing::ValuesIn(kLaterCases),
                         [](const ::testing::TestParamInfo<LaterCase>& info) { return info.param.name; });
