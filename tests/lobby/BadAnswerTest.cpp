#include "core/auth/AuthenticationManager.h"
#include "lobby/friends/FriendsManager.h"
#include "support/app/AppTest.h"
#include "ui/text/NameRules.h"
#include "ui/text/Unreachable.h"

namespace {

/// A success that lacks what the page then uses: no data, data that is no object, or what it needs of another kind.
const char *const shapelessAnswers[] = {"none", "a list", "another kind"};

Json shapeless(int shape, const Json &ofAnotherKind)
{
    return shape == 0 ? Json() : shape == 1 ? Json::array() : ofAnotherKind;
}

/// Each page where the player meets an endpoint, as it would be answered by a backend in trouble.
struct BadAnswerTest : AppTest, testing::WithParamInterface<std::tuple<int, int>>
{
    int shape() const { return std::get<1>(GetParam()); }

    void answerShapeless(const QString &path, const Json &ofAnotherKind)
    {
        const Json data = shapeless(shape(), ofAnotherKind);
        backend.respond(path, {200, toUtf8(data.is_null() ? Json{{"r", "s"}} : Json{{"r", "s"}, {"data", data}})});
    }

    void openEditProfile()
    {
        launch();
        tapAndSettle("friendsList/close");
        tapAndSettle("profileButton");
        tapAndSettle("onTapShowEditProfileGroup");
    }
};

} // namespace

TEST_P(BadAnswerTest, IsTriedAgainAndChangesNothingTheBackendDidNotSay)
{
    SCOPED_TRACE(shapelessAnswers[shape()]);
    switch (std::get<0>(GetParam())) {
    case 0: { // Edit profile's save: the name stays what it was until the backend has stored the new one
        openEditProfile();
        answerShapeless("user/set", user("me", {{"name", 5}}));
        type("renameFullNameInputField", "Ann Lee");
        advance(0.6);
        tapAndSettle("profileSaveButton");
        EXPECT_EQ(driver.text("profileSaveWarning"), Unreachable::triedAgain());
        EXPECT_EQ(AuthenticationManager::user().name, me().name);
        EXPECT_EQ(AuthenticationManager::user().username, me().username);

        backend.replyWith("user/set", [](const Json &body) { return user("me", body); });
        ASSERT_TRUE(advanceUntil([] { return AuthenticationManager::user().name == "Ann Lee"; }, 3.55));
        advance(0.7);
        EXPECT_EQ(driver.text("profileName"), "Hi Ann Lee!");
        EXPECT_EQ(driver.text("profileUsername"), "@" + me().username);
        break;
    }
    case 1: { // Edit profile's check of a username: no green check for a name that nobody said is free
        openEditProfile();
        answerShapeless("user/exists", {{"isUserExists", "no"}});
        type("renameUsernameInputField", "ada");
        advance(1.5);
        EXPECT_FALSE(driver.shows("usernameCheck"));
        EXPECT_FALSE(driver.canTap("profileSaveButton"));
        EXPECT_EQ(driver.text("profileSaveWarning"), Unreachable::triedAgain());

        backend.reply("user/exists", {{"isUserExists", true}});
        ASSERT_TRUE(advanceUntil([this] { return driver.shows("renameUsernameInputField/warning"); }, 3.55));
        EXPECT_EQ(driver.text("renameUsernameInputField/warning"), NameRules::usernameTaken());
        EXPECT_FALSE(driver.shows("usernameCheck"));
        break;
    }
    default: { // the friends list: not "No friends yet", but a list that did not load, and comes with the backend
        answerShapeless("friends/get", {{"users", {user("ada", {{"isFriend", "yes"}})}}});
        launch();
        tapAndSettle("friendsListButton");
        const LoadState *friends = FriendsManager::instance()->friendScrollView->load;
        EXPECT_EQ(friends->phase(), LoadState::Failed);
        EXPECT_TRUE(driver.shows("friendsListContent/failed"));
        EXPECT_FALSE(driver.showsText("No friends yet"));
        shot("bad-answer-friends");

        // Nothing else asks the backend meanwhile: the list comes by itself once it answers well.
        setFriends({aFriend("ada")});
        EXPECT_TRUE(advanceUntil([this] { return driver.shows("ada/fullName"); }, 3.55 + LoadState::reloadSpread));
        EXPECT_FALSE(driver.shows("friendsListContent/failed"));
    }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, BadAnswerTest, testing::Combine(testing::Range(0, 3), testing::Range(0, 3)));
