/*
 * Sends awkward Unicode through the API and checks that messages come back unchanged, while names,
 * ids and e-mail addresses are judged strictly. The refusal tests also look at what is stored
 * afterwards, since a refused request must leave nothing behind. Ann is mostly the account that is
 * changed, and Bob the one who looks at her from outside.
 */
#include "ServerTest.h"

namespace {

QString swappedBytes(const QString &text)
{
    QString swapped = text;
    // Each UTF-16 unit is swapped on its own: 'a', 0x0061, becomes 0x6100. The cast to 16 bits
    // drops what the left shift pushes above the unit, so 0x3164 gives 0x6431.
    for (QChar &c : swapped)
        c = QChar(quint16((c.unicode() << 8) | (c.unicode() >> 8)));
    return swapped;
}

class Texts : public ServerTest
{
protected:
    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
};

TEST_F(Texts, AMessageComesBackByteForByte)
{
    server.makeFriends(ann, bob);
    // U+FEFF and U+FFFE are what a decoder may take for a byte order mark, then drop it or swap
    // the bytes after it. The last text would end at its first character if handled as a C string.
    for (const QString &text : {u"\uFFFEHello"_qs, u"\uFEFFHello"_qs, u"a\uFFFEb\uFFFFc\uFEFFd"_qs, u"\uFFFF"_qs,
                                u"read\u200Ber \u202E"_qs, QString(QChar(0)) + "after a nul"}) {
        get(ann, "message/send", {{"toUserId", bob.userId}, {"message", text}});
        // Earlier texts stay in the conversation, so the one just sent is the last in the list.
        const Json messages = get(bob, "messages/get", {{"fromUserId", ann.userId}})["messages"];
        EXPECT_EQ(messages.back()["message"].get<QString>(), text) << text.toStdU16String().size();
    }
}

TEST_F(Texts, BrokenUtf8IsRefusedWithAClearError)
{
    // Three ways to break UTF-8: a byte that never occurs in it, an overlong form of the slash,
    // and an encoded surrogate, U+D800.
    for (const QByteArray &body : {QByteArray("{\"name\": \"Al\xFFice\"}"), QByteArray("{\"name\": \"\xC0\xAF\"}"),
                                   QByteArray("{\"name\": \"\xED\xA0\x80\"}")}) {
        const auto answer = server.http("POST", "/tandor/user/set", {"Cookie: " + ann.cookie()}, body);
        EXPECT_EQ(answer.status, 400);
        EXPECT_EQ(parseJson(answer.body)["e"], "the body is not UTF-8") << body.data();
    }
    // The first body would otherwise be a plain change of name, so the old name shows that nothing
    // was repaired and stored.
    EXPECT_EQ(userSeenBy(ann, ann)["name"], "Ann");
}

TEST_F(Texts, ACheckJudgesTheTextAsItIsStored)
{
    // Byte-swapped behind a U+FFFE, the own id once passed for another user's.
    const QString disguised = QChar(0xFFFE) + swappedBytes(ann.userId);
    EXPECT_TRUE(refuses(ann, "block/add", {{"blockUserId", disguised}}));
    EXPECT_TRUE(refuses(ann, "friend/invite", {{"invitedUserId", disguised}}));
    EXPECT_TRUE(get(ann, "blocks/get")["users"].empty());
    EXPECT_TRUE(get(ann, "invites/get")["users"].empty());
}

TEST_F(Texts, ANameMustShowAsWhatItIs)
{
    for (const QString &name :
         {u"read\u200Ber"_qs, u"\u202Eevil"_qs, u"Ann\u2066"_qs, u"\uFEFFAnn"_qs, u"\uFFFEAnn"_qs, u"\uFFFE"_qs,
          u"\u200B\u200B"_qs, u"\u3164\u3164"_qs, u" \u0301 "_qs, u"two\nlines"_qs, u"Ann\u2028"_qs,
          // Drawn as nothing, or skipped, inside a name that shows.
          u"A\u3164nn"_qs, u"A\u115Fnn"_qs, u"A\u1160nn"_qs, u"Ann\uFFA0"_qs, u"An\u2800n"_qs, u"An\u034Fn"_qs,
          u"Ann\u17B4"_qs, u"Ann\U000E0041"_qs, u"A\uFE00\uFE00nn"_qs, u"\uFE0FAnn"_qs, u"An\u180En"_qs,
          u"A\u2062nn"_qs, u"Ann\U0001D173"_qs,
          // Nobody's name: a dot, marks alone, a mark on no letter.
          u"."_qs, u"\u0BBE\u0BBF"_qs, u"\u0301Ann"_qs})
        EXPECT_TRUE(refuses(ann, "user/set", {{"name", name}}));
    // Has to be checked before the accepted names below, which do change what Bob sees.
    EXPECT_EQ(userSeenBy(bob, ann)["name"], "Ann");

    for (const QString &name :
         {u"Zoë O'Brien"_qs, u"李小龍"_qs, u"نرگس"_qs, u"👨\u200D👩\u200D👧"_qs, u"❤\uFE0F\u200D🔥"_qs,
          u"🏃🏽\u200D♀\uFE0F"_qs, u"Ann ❤\uFE0F"_qs, u"한지민"_qs, u"ᠴᠢᠩᠭ\u180Cᠢᠰ ᠲᠠᠯ\u180Eᠠ"_qs, u"ប៊\u200Cី"_qs})
        EXPECT_EQ(get(ann, "user/set", {{"name", name}})["name"].get<QString>(), name);

    // One name however it was typed: kept whole, and found either way.
    EXPECT_EQ(get(ann, "user/set", {{"name", u"Ame\u0301lie"_qs}})["name"].get<QString>(), u"Amélie"_qs);
    EXPECT_EQ(pluck(get(bob, "users/get", {{"search", u"Ame\u0301lie"_qs}})["users"], "name"),
              QStringList{u"Amélie"_qs});
}

TEST_F(Texts, AnEMailAddressNeedsAMailboxAndADomain)
{
    const auto signUp = [](const QString &email) {
        return Json{{"authType", "e"}, {"authAction", "signUp"}, {"authId", email}, {"authToken", "long enough"}};
    };
    for (const QString &email :
         {u"@example.org"_qs, u"cy@"_qs, u"cy@org"_qs, u"cy@example."_qs, u"cy@.org"_qs, u"cy@example..org"_qs,
          u"\uFEFFcy@example.org"_qs, u"c\u200By@example.org"_qs, u"cy@@example.org"_qs, u"c@y@example.org"_qs,
          u"cy@[127.0.0.1]"_qs, u"cy@127.0.0.1"_qs, u"\"c y\"@example.org"_qs, u"cy.@example.org"_qs,
          u"c..y@example.org"_qs, u"c(y)@example.org"_qs, u"cy@-example.org"_qs, u"cy@exa_mple.org"_qs}) {
        EXPECT_TRUE(refuses(nobody, "user/connect", signUp(email)));
        // The refusal alone could hide an account made before the check, so the address is looked
        // up as well.
        EXPECT_EQ(get(nobody, "user/exists", {{"authId", email}})["isUserExists"], false);
    }
    for (const QString &email : {u"cy+zib@mail.example.org"_qs, u"o'brien@example.org"_qs, u"zoë@bücher.example"_qs})
        EXPECT_EQ(get(nobody, "user/connect", signUp(email))["email"].get<QString>(), email);

    // An account from before the rule keeps its address.
    runSql(QString("UPDATE users SET email = 'ann@@example.org', emailKey = 'ann@@example.org' WHERE id = '%1'")
               .arg(ann.userId));
    // Typed with a capital A against the stored lower-case address, so the sign-in must both skip
    // the rule for new addresses and ignore case.
    Json signIn = signUp("Ann@@example.org");
    signIn["authAction"] = "signIn";
    signIn["authToken"] = ann.password;
    EXPECT_EQ(get(nobody, "user/connect", signIn)["userId"], Json(ann.userId));
    get(nobody, "password/forgot", {{"authId", "ann@@example.org"}});
    EXPECT_FALSE(server.lastCode("ann@@example.org").isEmpty());
}

} // namespace
