/*
 * Drives the contacts page, the contact search and the lobby's contact list against a fake phone
 * and a scripted backend. A tap on the page leads to a read of the address book, an upload of the
 * numbers, and a look-up of who already has an account, which decides between a badge and an
 * invite button. Time moves only when a test advances it, so replies and retries fall at known
 * moments.
 */
#include "core/net/NetworkAPIManager.h"
#include "startup/StartupTest.h"
#include "startup/contacts/ContactsManager.h"
#include "startup/contacts/ContactsScrollView.h"
#include "startup/flows/ContactsFlow.h"

namespace {

class ContactsTest : public StartupTest
{
protected:
    QStringList search(const QString &text)
    {
        QStringList names;
        const auto collect = [&names](const QList<Contact> &contacts) {
            for (const Contact &contact : contacts)
                names << contact.name;
        };
        // The result comes through a callback, so two frames run before the list is returned. No
        // answer by then looks the same as no match: an empty list.
        ContactsManager::instance()->searchContacts(text, {&owner, collect});
        frames(2);
        return names;
    }
};

TEST_F(ContactsTest, ThePageListsUploadsAndInvites)
{
    // Covers two numbers on one person, markup in a name, a leading emoji, right-to-left text and
    // a very long name. The 5000 friends that follow make the list far longer than the screen.
    phone.addressBook.entries = {{"Mary Ann", "Smith", {"+15550100123", "777"}},
                                 {"<b>Bold</b>", {}, {}},
                                 {"🦊 Fox", {}, {}},
                                 {"שרה", "כהן", {}},
                                 {QString(300, 'W'), {}, {}}};
    for (int i = 0; i < 5000; ++i)
        phone.addressBook.entries += {"Friend", QString::number(i), {}};
    open(UIState::Contacts);
    shot("contacts-ask");
    // Opening the page must not touch the address book; the read waits for the tap below.
    EXPECT_EQ(phone.addressBook.reads, 0);

    tap("onTapShowContacts");
    advance(1);
    shot("contacts");
    EXPECT_TRUE(phone.permissions.isGranted(Permission::Contacts));
    // Of 5005 entries only Mary Ann has numbers, and each number is sent as a contact of its own,
    // hence 2.
    EXPECT_EQ(backend.lastBody("contacts/set")["contacts"].size(), 2U);
    EXPECT_TRUE(driver.showsText("<b>Bold</b>"));
    // The fox takes two UTF-16 units, so an initial cut after one unit would be half a character.
    EXPECT_EQ(driver.text("🦊 Fox/initial"), "🦊");

    tap("Mary Ann Smith/inviteButton");
    ASSERT_EQ(hosts.invited.size(), 1);
    EXPECT_EQ(hosts.invited[0].phoneNumbers.size(), 2);

    // Rows exist only for what is in view, and a reused row invites whom it shows now.
    QQuickItem *list = driver.find("contactsList");
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    frames(2);
    // With 5005 entries, fewer than 40 items show that rows are made for the visible part only.
    // The list stands at its end here, so the tap that follows hits a row after scrolling.
    EXPECT_LT(list->property("contentItem").value<QQuickItem *>()->childItems().size(), 40);
    tap("Friend 4999/inviteButton");
    EXPECT_EQ(hosts.invited.last().name, "Friend 4999");
}

TEST_F(ContactsTest, AContactWhoIsOnZibIsNotInvited)
{
    phone.addressBook.entries = {{"Ada", "Lee", {"555", "+1 202 555 0100"}}, {"Dan", {}, {"+1 202 555 0199"}}};
    // The backend knows just one number, the second of Ada's two, so she is recognised only if
    // every number of a contact is looked up and matched.
    backend.replyWith("contacts/users", [](const Json &body) {
        Json users = Json::array();
        for (const Json &phone : body["phones"]) {
            if (phone == "+1 202 555 0100")
                users.push_back({{"userId", "ada"}, {"username", "ada_l"}, {"name", "Ada"}, {"phone", phone}});
        }
        return Json{{"users", users}};
    });
    open(UIState::Contacts);
    tap("onTapShowContacts");
    advance(1);
    shot("contacts-on-zib");
    // Numbers go out exactly as written in the address book, in its order and in one flat list,
    // without a word on whose they are.
    EXPECT_EQ(backend.lastBody("contacts/users"), Json({{"phones", {"555", "+1 202 555 0100", "+1 202 555 0199"}}}));
    EXPECT_TRUE(driver.shows("Ada Lee/onZib"));
    EXPECT_FALSE(driver.shows("Ada Lee/inviteButton"));
    EXPECT_FALSE(driver.shows("Dan/onZib"));
    tap("Dan/inviteButton");
    ASSERT_EQ(hosts.invited.size(), 1);
    EXPECT_EQ(hosts.invited[0].name, "Dan");
}

TEST_F(ContactsTest, AnAddressBookThatCannotBeReadSaysSo)
{
    open(UIState::Contacts);
    for (const auto access : {AddressBook::Status::Denied, AddressBook::Status::Restricted}) {
        phone.addressBook.access = access;
        tap("onTapShowContacts");
        advance(1);
        EXPECT_TRUE(driver.showsText("We couldn’t read your contacts"));
    }
    shot("contacts-unreadable");
    // Two taps, one for each kind of refusal, come to a single read, and neither uploads anything.
    EXPECT_EQ(phone.addressBook.reads, 1);
    EXPECT_EQ(backend.count("contacts/set"), 0);
}

TEST_F(ContactsTest, ASearchMatchesAWholeFirstOrLastWord)
{
    phone.addressBook.entries = {{"Mary Ann", "Smith", {}}, {"John", {}, {}}};
    phone.addressBook.access = AddressBook::Status::NotDetermined;
    EXPECT_EQ(search("mary"), QStringList()) << "a search must not ask for access";

    phone.addressBook.access = AddressBook::Status::Authorized;
    // In "Mary Ann Smith" only the outer words count: "ann" is a whole word but stands in the
    // middle, and "mar" is only the start of one. Case is ignored.
    const std::pair<const char *, QStringList> cases[] = {
        {"mary", {"Mary Ann Smith"}}, {"SMITH", {"Mary Ann Smith"}}, {"john", {"John"}}, {"ann", {}}, {"mar", {}},
    };
    for (const auto &[text, names] : cases)
        EXPECT_EQ(search(text), names) << text;
    // Six searches, the one before access included, make one read, so the list is kept between
    // searches.
    EXPECT_EQ(phone.addressBook.reads, 1);
}

TEST_F(ContactsTest, TheLobbysListGrowsSevenAtATime)
{
    struct Step
    {
        int contacts;
        bool isClear;
        int rows;
        bool hasMore;
    };
    ContactsScrollView view;
    // The steps share one view and build on each other. With 15 contacts the rows go 7, 14, 15;
    // clearing starts again at 7. Exactly 14 contacts end after the second step with nothing more
    // to load, and a shorter list of 3 without clearing leaves the 14 rows as they are.
    for (const Step step : {Step{15, false, 7, true},
                            {15, false, 14, true},
                            {15, false, 15, false},
                            {14, true, 7, true},
                            {14, false, 14, false},
                            {3, false, 14, false},
                            {0, true, 0, false}}) {
        hosts.calls.clear();
        view.initContacts(QList<Contact>(step.contacts), step.isClear);
        EXPECT_EQ(view.rows->rowCount(), step.rows);
        // The button is hidden after each fill and comes back within 0.2 seconds, only if contacts
        // remain.
        EXPECT_TRUE(view.isButtonHidden());
        advance(0.2);
        EXPECT_EQ(!view.isButtonHidden(), step.hasMore);
        EXPECT_EQ(hosts.calls.contains("enableContactsButton"), step.hasMore);
    }
    EXPECT_EQ(view.buttonText(), "LOAD MORE");
}

} // namespace

TEST_F(ContactsTest, AnUploadOrALookUpThatCantReachTheBackendIsSaidAndTriedAgain)
{
    phone.addressBook.entries = {{"Ada", "Lee", {"+1 202 555 0100"}}, {"Dan", {}, {"+1 202 555 0199"}}};
    backend.drop("contacts/set");
    backend.drop("contacts/users");
    open(UIState::Contacts);
    tap("onTapShowContacts");
    advance(1);
    shot("contacts-unreachable");
    EXPECT_TRUE(driver.shows("contactsUnreachableWarning"));
    EXPECT_TRUE(driver.shows("Ada Lee/inviteButton")) << "the list shows meanwhile";

    // The backend answers again: both go, and the page knows who is on Zib.
    backend.reply("contacts/set", {});
    backend.replyWith("contacts/users", [](const Json &) {
        return Json{
            {"users", {{{"userId", "ada"}, {"username", "ada_l"}, {"name", "Ada"}, {"phone", "+1 202 555 0100"}}}}};
    });
    // An unrelated request gets through, and within three seconds both dropped calls must have
    // been repeated without a tap.
    NetworkAPIManager::getTime({}, {});
    ASSERT_TRUE(advanceUntil([this] { return driver.shows("Ada Lee/onZib"); }, 3));
    EXPECT_EQ(backend.count("contacts/set"), 2);
    EXPECT_FALSE(driver.shows("contactsUnreachableWarning"));

    // A refusal is the page's to say, and is not tried again.
    backend.fail("contacts/set", "no list of at most 5000 contacts");
    QuilloAuth::instance()->contacts->onTapShowContacts(); // "Look again" shows only while no contact does
    advance(1);
    EXPECT_TRUE(driver.shows("contactsWarning"));
    EXPECT_FALSE(driver.shows("contactsUnreachableWarning"));
    advance(30);
    // The three are the dropped upload, its repeat and the refused one; 30 seconds add no fourth.
    EXPECT_EQ(backend.count("contacts/set"), 3);
}
