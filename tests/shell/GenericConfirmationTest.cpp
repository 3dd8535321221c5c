/*
 * Drives a confirmation dialog through Ask, Confirm and Negate and checks what is shown, what the
 * label reads and when the callbacks run. The fixture wires a hidden box and a label by hand, and
 * callbacks note in heard whether the box was still up when they ran. That order differs between
 * yes and no, and it decides whether a question asked from inside a callback stays open.
 */
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/popups/GenericConfirmation.h"
#include "engine/ui/Label.h"

namespace shell_test {
namespace {

class Confirmation : public ShellTest {
protected:
    Confirmation() {
        engine::SceneObject* root = Create("Confirmation");
        dialog = root->AddComponent<GenericConfirmation>();
        engine::SceneObject* box = Create("Dialog", root, false);
        dialog->confirmation = box->ref();
        dialog->questionLabel = engine::RefTo(Create("Question", box)->AddComponent<engine::Label>());
    }
    bool Shown() const { return dialog->confirmation->activeSelf(); }

    GenericConfirmation* dialog = nullptr;
    std::vector<std::string> heard;
};

TEST_F(Confirmation, AskShowsTheQuestionAndPublishesTheLastOneCreated) {
    dialog->Ask("Buy 10 coins for 1 gem?", {}, {});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(dialog->questionLabel->text(), "Buy 10 coins for 1 gem?");
    EXPECT_EQ(GenericConfirmation::instance.Get(), dialog);
    dialog->Confirm();  // empty callbacks are skipped
    EXPECT_FALSE(Shown());
}

TEST_F(Confirmation, AYesHidesFirstSoAQuestionItAsksStaysOpen) {
    dialog->Ask("First?", [&] {
        heard.push_back(Shown() ? "yes while shown" : "yes after hiding");
        dialog->Ask("Second?", {}, {});
    }, {});
    dialog->Confirm();
    EXPECT_EQ(heard, std::vector<std::string>{"yes after hiding"});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(dialog->questionLabel->text(), "Second?");
}

TEST_F(Confirmation, ANoAnswersFirstSoAQuestionItAsksClosesAtOnce) {
    dialog->Ask("First?", {}, [&] {
        heard.push_back(Shown() ? "no while shown" : "no after hiding");
        // This Ask reuses the box that is still up for First?, so the hide that follows the no
        // callback takes Second? down with it.
        dialog->Ask("Second?", {}, {});
    });
    dialog->Negate();
    EXPECT_EQ(heard, std::vector<std::string>{"no while shown"});
    EXPECT_FALSE(Shown());
}

TEST_F(Confirmation, TheCallbacksStayUntilTheNextQuestion) {
    int yes = 0;
    dialog->Ask("Again?", [&] { ++yes; }, {});
    dialog->Confirm();
    dialog->Confirm();
    EXPECT_EQ(yes, 2);
}

}  // namespace
}  // namespace shell_test
