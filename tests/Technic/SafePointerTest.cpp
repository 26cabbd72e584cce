/*
 * Tests a reference-counted pointer and the pool its counters come from. A SafePointer made from a
 * raw object takes a counter; copies and conversions to a base share it, and the last holder to go
 * destroys the object. Copying or dereferencing an empty pointer raises VLRuntimeError. The
 * pointer tests share ReferenceCounterPool::instance(), while the pool tests build their own pool,
 * so their indices start at 0.
 */
#include "Technic/SafePointer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// A stand-in with the name that the report shows (global, as the real class is).
class GThread {
public:
    int value = 0;
};

namespace {

// Counts destructions in an int owned by the test, which must outlive the object. The destructor
// is virtual, so a Derived or Multi released through a Tracked pointer is destroyed whole.
struct Tracked {
    explicit Tracked(int* deaths) : deaths(deaths) {}
    virtual ~Tracked() { ++*deaths; }
    int* deaths;
};

struct Derived : Tracked {
    using Tracked::Tracked;
};

// In a Multi this base takes up the start, which puts the Tracked part at a different address from
// the whole object.
struct OtherBase {
    virtual ~OtherBase() {}
    int other = 7;
};

struct Multi : OtherBase, Tracked {
    using Tracked::Tracked;
};

// A link in a chain that owns its successor. Destroying a node runs the destructor body first and
// then releases next, which may destroy the following node.
struct Node {
    SafePointer<Node> next;
    int* deaths;
    explicit Node(int* d) : deaths(d) {}
    ~Node() { ++*deaths; }
};

// Runs f and returns the text of the VLRuntimeError it raises. Other exception types pass through
// and fail the test; the marker text makes a missing exception show up in the comparison.
template <class F>
std::string raisedText(F f) {
    try {
        f();
    } catch (const VLRuntimeError& e) {
        return e.what();
    }
    return "<nothing raised>";
}

}  // namespace

TEST(SafePointer, EmptyPointerMisuseRaisesTheReportLine) {
    SafePointer<GThread> empty;
    EXPECT_EQ(empty.get(), nullptr);
    const std::string prefix = "SafePointer Report:class GThread ";
    struct Case {
        const char* message;
        std::string (*run)(SafePointer<GThread>&);
    } cases[] = {
        {"Use NULL pointer ->", [](SafePointer<GThread>& p) { return raisedText([&] { (void)p->value; }); }},
        {"Use NULL pointer *", [](SafePointer<GThread>& p) { return raisedText([&] { (void)*p; }); }},
        {"Construct from NULL <T>pointer",
         [](SafePointer<GThread>& p) { return raisedText([&] { SafePointer<GThread> c(p); }); }},
        {"Assigned NULL <T>pointer", [](SafePointer<GThread>& p) {
             return raisedText([&] {
                 SafePointer<GThread> full(new GThread);
                 full = p;
             });
         }},
        {"Construct from NULL original pointer", [](SafePointer<GThread>&) {
             return raisedText([] { SafePointer<GThread> p(static_cast<GThread*>(nullptr)); });
         }},
    };
    for (const Case& c : cases) {
        // Captured anew for each case, because the report must be printed once, with a newline
        // that the exception's text lacks.
        testing::internal::CaptureStdout();
        std::string text = c.run(empty);
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(text, prefix + c.message);
        EXPECT_EQ(printed, prefix + c.message + "\n");
    }
}

TEST(SafePointer, ConvertingFromAnEmptyDerivedPointerReportsUnderTheBaseName) {
    SafePointer<Derived> empty;
    std::string text = raisedText([&] { SafePointer<Tracked> base(empty); });
    // Tracked lives in an unnamed namespace, so the reported name may carry more in front; the
    // check asks for the ending and, below, the fixed beginning.
    EXPECT_NE(text.find("Tracked Construct from NULL <U>pointer"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("SafePointer Report:class ", 0), 0u) << text;
}

TEST(SafePointer, SelfAssignmentChangesNothingAlsoWhenEmpty) {
    // Through a second name, so that the compiler does not take the self-assignment for a slip.
    SafePointer<GThread> empty;
    const SafePointer<GThread>& sameEmpty = empty;
    // Assigning from another empty pointer raises, so the self-assignment has to be recognised
    // before the source is refused.
    empty = sameEmpty;
    EXPECT_EQ(empty.get(), nullptr);
    SafePointer<GThread> full(new GThread);
    GThread* held = full.get();
    const SafePointer<GThread>& sameFull = full;
    full = sameFull;
    EXPECT_EQ(full.get(), held);
    EXPECT_EQ(full.getCounter()->getCount(), 1);
}

TEST(SafePointer, CopiesShareTheObjectWhichDiesOnceWithTheLastHolder) {
    int deaths = 0;
    {
        SafePointer<Tracked> first(new Tracked(&deaths));
        SafePointer<Tracked> later;
        {
            SafePointer<Tracked> copy(first);
            EXPECT_EQ(first.getCounter()->getCount(), 2);
            later = copy;
            // The count goes from 1 to 2 with copy and to 3 with later; the end of the inner block
            // takes it back to 2.
            EXPECT_EQ(first.getCounter()->getCount(), 3);
        }
        // first moves on to a second object, which leaves later as the sole holder of the old one.
        first = SafePointer<Tracked>(new Tracked(&deaths));
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(later.getCounter()->getCount(), 1);
    }
    EXPECT_EQ(deaths, 2);
}

TEST(SafePointer, DefaultPointerTakesAnAssignedObject) {
    int deaths = 0;
    SafePointer<Tracked> p;
    p = SafePointer<Tracked>(new Tracked(&deaths));
    EXPECT_NE(p.get(), nullptr);
    p = SafePointer<Tracked>(new Tracked(&deaths));
    EXPECT_EQ(deaths, 1);
}

TEST(SafePointer, ConvertingToABaseSharesTheCountAlsoWithASecondBase) {
    int deaths = 0;
    {
        SafePointer<Derived> d(new Derived(&deaths));
        SafePointer<Tracked> b(d);
        EXPECT_EQ(b.get(), static_cast<Tracked*>(d.get()));
        EXPECT_EQ(d.getCounter()->getCount(), 2);
        SafePointer<Multi> m(new Multi(&deaths));
        SafePointer<Tracked> second(m);  // a base that does not start the object
        SafePointer<Tracked> copy(second);
        EXPECT_EQ(m.getCounter()->getCount(), 3);
        // second and copy keep the first Multi alive until the block ends. The three deaths are
        // then the Derived and both Multi objects.
        m = SafePointer<Multi>(new Multi(&deaths));
    }
    EXPECT_EQ(deaths, 3);
}

TEST(SafePointer, AssigningAPointerThatLivesInsideTheReleasedObject) {
    int deaths = 0;
    SafePointer<Node> head(new Node(&deaths));
    head->next = SafePointer<Node>(new Node(&deaths));
    head->next->next = SafePointer<Node>(new Node(&deaths));
    // With nodes A, B and C in a chain, the source is a member of A. The assignment must take hold
    // of B before it lets go of A, or B would die with A. The second one does the same for B and
    // C, and leaves C with a count of 1.
    head = head->next;  // the old head dies, and with it the source's own holder
    EXPECT_EQ(deaths, 1);
    head = head->next;
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(head.getCounter()->getCount(), 1);
}

TEST(SafePointer, AVectorHoldingAnEmptyPointerCannotBeCopied) {
    std::vector<SafePointer<GThread>> v(1);
    // The vector's copy constructor copies its elements one by one, and the empty one raises.
    std::string text = raisedText([&] { std::vector<SafePointer<GThread>> copy(v); });
    EXPECT_EQ(text, "SafePointer Report:class GThread Construct from NULL <T>pointer");
}

TEST(SafePointer, ConcurrentCopiesKeepTheCountExact) {
    int deaths = 0;
    SafePointer<Tracked> shared(new Tracked(&deaths));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Each thread holds its own copy while it runs and takes two more holds per round, so 4
        // threads make 16,000 increments with matching decrements. One lost update would leave a
        // count other than 1.
        threads.emplace_back([shared] {
            for (int i = 0; i < 2000; ++i) {
                SafePointer<Tracked> a(shared);
                SafePointer<Tracked> b;
                b = a;
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(shared.getCounter()->getCount(), 1);
    EXPECT_EQ(deaths, 0);
}

TEST(ReferenceCounterPool, GrowsBy128AndTakesTheLowestFreeCounter) {
    ReferenceCounterPool pool;
    std::vector<ReferenceCounter*> held;
    int objects[300];
    for (int i = 0; i < 128; ++i) held.push_back(pool.allocateCounter(&objects[i]));
    EXPECT_EQ(pool.getCounterCount(), 128);
    // The first 128 counters are taken, so this request adds another block and gets its first
    // counter.
    ReferenceCounter* c128 = pool.allocateCounter(&objects[128]);
    EXPECT_EQ(c128->getIndex(), 128);
    EXPECT_EQ(pool.getCounterCount(), 256);
    EXPECT_EQ(c128->getCount(), 1);
    EXPECT_EQ(c128->getObject(), &objects[128]);
    pool.freeCounter(held[5]);
    EXPECT_EQ(pool.getHint(), 5u);
    EXPECT_EQ(held[5]->getObject(), nullptr);
    EXPECT_EQ(pool.allocateCounter(&objects[5])->getIndex(), 5);
}

TEST(ReferenceCounterPool, SearchWrapsToTheFirstWordWhenTheHintsWordAndLaterAreFull) {
    ReferenceCounterPool pool;
    std::vector<ReferenceCounter*> held;
    int objects[128];
    for (int i = 0; i < 128; ++i) held.push_back(pool.allocateCounter(&objects[i]));
    pool.freeCounter(held[5]);
    pool.freeCounter(held[100]);  // hint in word 3
    EXPECT_EQ(pool.allocateCounter(&objects[100])->getIndex(), 100);
    // Words hold 32 counters: 100 lies in word 3 and 5 in word 0. With 100 taken again nothing
    // from word 3 on is free, so the search has to start over at word 0; otherwise the pool would
    // grow.
    EXPECT_EQ(pool.allocateCounter(&objects[5])->getIndex(), 5);
    EXPECT_EQ(pool.getCounterCount(), 128);
}

TEST(ReferenceCounterPool, LimitOf20096Counters) {
    ReferenceCounterPool pool;
    static char objects[20097];
    // 19968 is 156 blocks of 128; the next request adds the 157th and last, which gives 20096.
    for (int i = 0; i < 19968; ++i) pool.allocateCounter(&objects[i]);
    EXPECT_EQ(pool.getCounterCount(), 19968);
    EXPECT_EQ(pool.allocateCounter(&objects[19968])->getIndex(), 19968);
    EXPECT_EQ(pool.getCounterCount(), 20096);
    for (int i = 19969; i < 20096; ++i) pool.allocateCounter(&objects[i]);
    testing::internal::CaptureStdout();
    std::string text = raisedText([&] { pool.allocateCounter(&objects[20096]); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(text, "too much safe poniter");
    EXPECT_EQ(pool.getCounterCount(), 20096);
}

TEST(ReferenceCounterPool, DoubleFreeRaisesAndLeavesBitmapAndHint) {
    ReferenceCounterPool pool;
    int a = 0, b = 0;
    ReferenceCounter* ca = pool.allocateCounter(&a);
    ReferenceCounter* cb = pool.allocateCounter(&b);
    pool.freeCounter(cb);
    EXPECT_EQ(pool.getHint(), 1u);
    // The first free cleared the counter's object, so the message shows a zero address.
    EXPECT_EQ(raisedText([&] { pool.freeCounter(cb); }), "double free poniter(0x00000000)");
    EXPECT_EQ(pool.getHint(), 1u);
    EXPECT_TRUE(pool.isInUse(ca->getIndex()));
    EXPECT_FALSE(pool.isInUse(cb->getIndex()));
    // The pool's lock was released: it still works.
    EXPECT_EQ(pool.allocateCounter(&b)->getIndex(), 1);
}

TEST(SafePointer, CounterThatNamesAnotherObjectIsRaisedBare) {
    int deaths = 0;
    SafePointer<Tracked> p(new Tracked(&deaths));
    SafePointer<Tracked> q(new Tracked(&deaths));
    ReferenceCounter* counter = p.getCounter();
    // Simulate a corrupted holder: p's counter goes back to the pool while p still holds it.
    ReferenceCounterPool::instance().freeCounter(counter);
    testing::internal::CaptureStdout();
    EXPECT_EQ(raisedText([&] { SafePointer<Tracked> c(p); }), "not valid pointer in inc_reference ");
    EXPECT_EQ(raisedText([&] { p.dec_reference(); }), "not valid pointer in dec_reference");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Put the counter back so that p's destruction is clean.
    ReferenceCounter* again = ReferenceCounterPool::instance().allocateCounter(p.get());
    EXPECT_EQ(again, counter);
}
