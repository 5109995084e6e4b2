/*
 * Fills the shared static UiText fields with English wording; no object of the class is needed and
 * nothing is returned. The assignments run straight through and overwrite what was there. Two
 * inputs are read on the way: SysUtil::distributor picks the race and hair-style names, and
 * Settings::passwordRecoveryPage is joined into one message. Both must hold their final values
 * before the load, since a later change shows only after load runs again. Some entries are
 * sentence pieces, and their edge blanks and line breaks are part of the wording.
 */
#include "texts/EnglishTexts.h"

#include "device/Settings.h"
#include "device/SysUtil.h"

// English (language 1). Distributor 7 gets its own race and hair-style names.
void EnglishTexts::load() {
    // Loading this table after another language switches the text in place. A field without a line
    // here would go on showing the other language, so a new UiText field needs an entry in each
    // table's load.
    UiText::boughtManyGemsToday = "You bought many gems today. Let's try again tomorrow!";
    UiText::whenSellingSuccessfullyWill = "When selling successfully, you will receive Ruby non Gem. Do you want to continue consign?";
    UiText::equip = "Equip";
    UiText::unlock = "Unlock";
    UiText::collectionBook = "Collection book";
    UiText::notEnough = "Not enough";
    UiText::buyMoreGems = "Buy more gems";
    UiText::functionInMaintenance = "Function in maintenance.";
    UiText::level = "level";
    UiText::resultsLuckyNumber = "Results lucky number";
    UiText::autoReborn = "Auto reborn";
    UiText::autoFunction = "Auto function";
    // The trailing underscore keeps the name clear of the C++ keyword continue; register_, friend_
    // and throw_ follow the same pattern.
    UiText::continue_ = "Continue";
    UiText::attack = "Attack";
    UiText::protect = "Protect";
    UiText::follow = "Follow";
    UiText::status = "Status";
    UiText::goHome = "Go home";
    UiText::disciple = "Disciple";
    UiText::connectFailTryAgain = "Connect fail, please try again";
    // The line break is part of the caption and splits it into two short lines, Low above
    // graphics.
    UiText::lowGraphics = "Low\ngraphics";
    UiText::highGraphics = "High\ngraphics";
    UiText::abracadabra = "Abracadabra...";
    UiText::betterLuckNextTime = "Better luck next time my dear";
    UiText::congratulationsMyDear = "Congratulations my dear";
    UiText::turnOnAnalog = "Turn on analog";
    UiText::turnOffAnalog = "Turn off analog";
    UiText::analog = "Analog";
    UiText::securityPassword = "Security password";
    UiText::enterSecurityPassword = "Enter Security password";
    // The six digits are only stated here; nothing in this table checks an entry. If the required
    // length changes, this wording and its Indonesian counterpart have to change with it.
    UiText::securityPasswordMustBe = "Security password must be 6 number.";
    UiText::registerToProtectAccount = "Register to protect account";
    UiText::turnOnSound = "Turn on sound";
    UiText::turnOffSound = "Turn off sound";
    UiText::registering = "Registering";
    UiText::sendingMessage = "Sending message..";
    UiText::sentMessageWaitFor = "Sent message, please wait for confirmed message.";
    UiText::messageCanNotBe = "Message can not be delivered. Please check your account and restart game.";
    UiText::messageDelivered = "Message delivered";
    UiText::canNotSendMessage = "Can not send message";
    UiText::congratulationHaveJustSend = "Congratulation, you have just send predicted message successfully.";
    UiText::messageSendingFailed = "Message sending failed.";
    UiText::passwordMustBe6 = "Password must be 6 characters length.";
    UiText::enterNumberForPrivate = "Enter number for private password only.";
    UiText::enterPrivatePassword = "Enter private password";
    UiText::changeAccount = "Change account";
    // First half of a question that the field before closes. With a server called Alpha in
    // between, the end reads "account at server Alpha before ?". The blank at the end here and the
    // one that starts the next piece keep the name apart from the words.
    UiText::didAlreadyPlayAnd = "Did you already play and own a Lumora Online's account at server ";
    UiText::before = " before ?";
    UiText::didntEnterEmailOr = "You didn't enter you email or phone number.";
    UiText::didntEnterPassword = "You didn't enter password";
    // Longer than 5 makes 6 characters the shortest name this message allows; a name of exactly 5
    // is still too short.
    UiText::accountNameMustBe = "Account name must be longer than 5 character";
    UiText::phoneNumberIsInvalid = "Phone number is invalid. Please enter like these following form: 0912345678 or 84918765432";
    UiText::emailIsInvalidEnter = "Email is invalid. Please enter like these following form: abc@example.com or abc@example.org";
    // Three lines in one string, separated by two breaks. selectServer below is cut in two the
    // same way, while selectServer2 and selectServer3 hold the same words on a single line.
    UiText::registerNewAccount = "Register\nnew\naccount";
    UiText::selectServer = "Select\nserver";
    UiText::selectServer2 = "Select server";
    UiText::forgetPwd = "Forget pwd";
    UiText::password = "Password";
    // One sentence cut into two display lines. Reading the entries in order gives the full text,
    // so the order must stay.
    UiText::didntHaveAccountList = {"Didn't have account? Please", "choose register menu."};
    UiText::message = "Message";
    UiText::messageList = {"Message", ""};
    UiText::noMessage = "No message";
    UiText::doWantToCancel = "Do you want to cancel account protection function ?";
    // Ends with a line break, so text appended to it starts on a new line.
    UiText::checkAccountInformationCarefully = "Please check your account information carefully to recover account, in case forgot password\n";
    UiText::phoneNumber = "Phone number";
    UiText::email = "Email";
    UiText::acc = "Acc";
    UiText::pwd = "Pwd";
    // The explicit std::string makes the plus a string join even if the setting is a plain
    // character pointer, since two such pointers cannot be added. The page is copied into the
    // message now, so the setting has to be filled in before this line runs.
    UiText::toRecoverPasswordVisit = std::string("To recover password, please visit website ") + Settings::passwordRecoveryPage;
    UiText::lumora = "Lumora";
    UiText::character = "Character";
    UiText::account = "Account";
    UiText::accountServer = "Account server";
    UiText::didntEnterCharacterName = "You didn't enter character name";
    UiText::characterNameCanNot = "Character name can not too short";
    UiText::characterNameCanNot2 = "Character name can not longer than 15 characters";
    UiText::characterNeedToChange = "Character need to change name";
    UiText::characterName = "Character name";
    UiText::logIn = "Log in";
    UiText::logIn2 = "Log in";
    UiText::register_ = "Register";
    UiText::wait = "Wait";
    UiText::wait2 = "Please wait";
    UiText::connecting = "Connecting";
    UiText::logging = "Logging";
    // The trailing blank separates the word from whatever is put behind it, as in downloading
    // below: with 50% added, the text reads "Loading... 50%".
    UiText::loading = "Loading... ";
    UiText::downloading = "Downloading ";
    UiText::selectServer3 = "Select server";
    UiText::errorRestartGame = "Error! please restart game.";
    UiText::lostConnection = "Lost connection ";
    UiText::canNotConnectCheck = "Can not connect, please check your GPRS/3G/Wifi connection.";
    UiText::update = "Update";
    UiText::changeZone = "Change zone";
    UiText::selectZone = "Select zone";
    UiText::websiteForum = "Website\nforum";
    UiText::server = "Server";
    UiText::planet = "Planet";
    // The entries carry no keys, so position is all that identifies a caption: index 0 is
    // Inventory and index 4 is Equipment. Inserting or reordering entries shifts the captions for
    // code that uses fixed indexes.
    UiText::inventoryList = {"Inventory", "Skill", "Potential", "Info", "Equipment"};
    // People sits at index 1 and Hair at index 2. The entry at index 0 holds its place in the
    // count; removing it would move both labels up by one.
    UiText::createCharRowLabels = {"", "People: ", "Hair: "};
    // These default names have to be written before the distributor check. In the opposite order
    // they would overwrite the distributor's own names.
    UiText::raceNameList = {"Earth", "Velarian", "Kharan"};
    // Replaces the list just written as a whole and keeps its three positions: index 1 goes from
    // Velarian to Green dragon. With another distributor value the default stays.
    if (SysUtil::distributor == 7) {
        UiText::raceNameList = {"Earth dragon", "Green dragon", "Red dragon"};
    }
    // Ten actions told apart by position alone. "Invite clan" at index 4 and "Invite to clan" at
    // index 8 are separate entries despite the close wording.
    UiText::playerActionList = {
        "Challenge",
        "Practice",
        "PK",
        "Add friend",
        "Invite clan",
        "Recover",
        "Information",
        "Private chat",
        "Invite to clan",
        "Block invite to clan",
    };
    // Each tab is a pair of strings for two caption lines: "Inven-" and "tory" split one word with
    // a hyphen. The second string is present even for a short word such as Quest, so each tab has
    // the same shape.
    UiText::mainTabs = {
        {"Quest", ""},
        {"Inven-", "tory"},
        {"Skill", ""},
        {"Func-", "tion"},
    };
    // The same tabs with Clan inserted at index 3, which pushes the function tab from index 3 to
    // index 4. Code that picks a tab by number has to know which of the two lists is in use.
    UiText::mainTabsWithClan = {
        {"Quest", ""},
        {"Inven-", "tory"},
        {"Skill", ""},
        {"Clan", ""},
        {"Func-", "tion"},
    };
    UiText::discipleTabs = {
        {"Dis-", "ciple"},
        {"Status", ""},
        {"Inven-", "tory"},
    };
    // The first two entries of discipleTabs without the inventory. Indexes 0 and 1 mean the same
    // in both lists, and index 2 exists only in the longer one.
    UiText::discipleTabsShort = {
        {"Dis-", "ciple"},
        {"Status", ""},
    };
    // Index plus 1 gives the key named in the caption: index 2 is key 3.
    UiText::addKey1List = {"Add\nkey 1", "Add\nkey 2", "Add\nkey 3", "Add\nkey 4", "Add\nkey 5"};
    // Here index plus 7 gives the key: index 0 is key 7 and index 4 is key 11. Key 6 has no
    // caption in either list.
    UiText::addKey7List = {"Add\nkey 7", "Add\nkey 8", "Add\nkey 9", "Add\nkey 10", "Add\nkey 11"};
    UiText::currentAttackSkillDidnt = "Your current attack skill didn't add points";
    UiText::outOfMorilBean = "Out of Quelin Bean. Come back and harvest more";
    UiText::areAlreadyInThis = "You are already in this zone";
    // The first three entries are pieces of one sentence wrapped around two values: with "Master"
    // and "Village" filled in, they give "Find Master at Village to receive quest." The last entry
    // is a complete message by itself.
    UiText::findList = {
        "Find ",
        " at ",
        " to receive quest.",
        "You now complete all quests of this version, please wait for upcoming version.",
    };
    // The state comes first, followed by three choices. The price of 1 gem is plain text inside
    // the last caption; changing it here changes no charge.
    UiText::exhaustedList = {"Exhausted", "Wait", "Return\nhome", "Revive\nnow\n(1 gem)"};
    UiText::mapList = {"Map", "Quest", "Clan"};
    // Thirteen tips, indexes 0 to 12, each complete by itself. A pick from this list should take
    // its bound from the list's size, because the number of entries differs between languages.
    // Figures such as the 10 beans or the 3 days are literal text and have to be kept in step with
    // the game's rules by hand.
    UiText::morilBeanIsUsedList = {
        "Quelin Bean is used for recovering HP and KI immediately",
        "You can only keep 10 Quelin Beans belong with you. If you want to have more, ask from your clan's friend",
        "All skills can be learnt free at Orrin, when you have enough potential points",
        "You can not fly or use skill if out of KI",
        "Attack monsters with your clan's friend will bring more potential points than training alone",
        "Training with your friends at appropriate zone will brought more potential points than attack monsters",
        "When upgraded, Quelin Bean will recover more HP and KI",
        "Login daily to get free Gem",
        "Chicken drumsticks will recover 100% HP and KI. Tomato recover 100% KI. Carrot recover 100% HP",
        "Quelin Bean tree will ripe after a period, even though you are offline",
        "If you don't login in 3 days, you power will decrease because of your laziness",
        "Your strength will decrease when attack monster, but it will increase when you stop",
        "Out of Gem? Go find NPC Lirra",
    };
    UiText::afterJoinClassCan = "After join class, you can receive quest from Head Master";
    UiText::serialNumber = "Serial number";
    UiText::cardsCode = "Card's code";
    UiText::payVinaMobiViettel = "Pay Vina ,Mobi, Viettel, VTC";
    UiText::payCard = "Pay card";
    UiText::enterSerialNumber = "Please enter serial number";
    UiText::enterCardsCode = "Please enter card's code";
    UiText::bil = "bil";
    UiText::mil = "mil";
    UiText::menu = "Menu";
    UiText::close = "Close";
    UiText::on = "On";
    UiText::off = "Off";
    UiText::enable = "Enable";
    UiText::clear = "Clear";
    UiText::view = "View";
    UiText::continue2 = "Continue";
    UiText::next = "Next";
    UiText::use = "Use";
    UiText::sort = "Sort";
    UiText::yes = "Yes";
    UiText::no = "No";
    UiText::exit = "Exit";
    UiText::chat = "Chat";
    UiText::revenge = "Revenge";
    UiText::ok = "OK";
    UiText::retry = "Retry";
    UiText::uncheck = "Uncheck";
    UiText::remember = "Remember";
    UiText::accept = "Accept";
    UiText::cancel = "Cancel";
    UiText::select = "Select";
    UiText::enter = "Enter";
    UiText::openLink = "Open link";
    UiText::doWantToQuit = "Do you want to quit?";
    UiText::newCharacter = "New character";
    UiText::back = "Back";
    UiText::locked = "Locked";
    UiText::kill = "Kill";
    UiText::killBoss = "Kill boss";
    UiText::noLock = "No lock";
    // gold, gem and ruby are in lower case, which suits a place behind an amount, as in "500
    // gold".
    UiText::gold = "gold";
    UiText::gem = "gem";
    UiText::ruby = "ruby";
    UiText::pkPointIs = "You PK point is ";
    // Starts with a blank because a name goes in front: "Boss" followed by this piece gives "Boss
    // attacks you".
    UiText::attacks = " attacks you";
    UiText::notEnoughKiTo = "Not enough KI to use";
    UiText::haveReceived = "You have received";
    // The time words are singular, and this table has no separate plural fields for them.
    UiText::month = "month";
    UiText::week = "week";
    UiText::day = "day";
    UiText::hour = "hour";
    UiText::second = "second";
    UiText::minute = "minute";
    UiText::haveLearnt = "You have learnt ";
    UiText::rank = "Rank";
    UiText::activePoint = "Active point";
    UiText::friend_ = "Friend";
    UiText::enemy = "Enemy";
    UiText::noFriend = "No friend";
    UiText::worldChat = "World chat";
    UiText::changeFlag = "Change Flag";
    UiText::notification = "Notification";
    UiText::luckyNumber = "Lucky number";
    UiText::option = "Option";
    UiText::high = "High";
    UiText::medium = "Medium";
    UiText::low = "Low";
    UiText::increaseResolutionStrongDevices = "Increase resolution (strong devices)";
    UiText::decreaseResolutionWeakDevices = "Decrease resolution (weak devices)";
    UiText::turnOffServerNotice = "Turn off server notice";
    UiText::turnOnServerNotice = "Turn on server notice";
    UiText::bigScreen = "Big screen";
    UiText::smallScreen = "Small screen";
    UiText::doWantToExit = "Do you want to exit game to change screen size?";
    UiText::chest = "Chest";
    // From here to zoneList, the fields ending in List hold two caption lines each. chest above
    // keeps the same word as a single string, so the two forms have to be edited together.
    UiText::chestList = {"Chest", ""};
    UiText::invenList = {"Inven-", "tory"};
    UiText::combineList = {"Combine", ""};
    // Two lines of one caption, unlike mapList, whose three entries are three separate captions.
    // The similar names are not interchangeable: index 2 exists only in mapList.
    UiText::mapList2 = {"Map", ""};
    UiText::giveList = {"Give", "item"};
    UiText::receiveList = {"Receive", "item"};
    UiText::zoneList = {"Zone", ""};
    UiText::zone = "Zone";
    UiText::map = "Map";
    UiText::receiveItem = "Receive item";
    UiText::item = "Item";
    UiText::give = "Give";
    UiText::receive = "Receive";
    UiText::receiveAll = "Receive All";
    UiText::haveNoMapFor = "Have no map for this area";
    UiText::goToFlashingPoint = "Go to the flashing point on the map for quest";
    // The three race notes end in a line break, so the text that follows starts below them. Their
    // wording is fixed and does not follow the distributor check that swaps raceNameList.
    UiText::forEarthOnly = "For Earth only\n";
    UiText::forVelarianOnly = "For Velarian Only\n";
    UiText::forKharanOnly = "For Kharan Only\n";
    UiText::expire = "Expire";
    UiText::powerRequired = "Power required";
    UiText::power = "Your power";
    UiText::used = "Used";
    UiText::place = "place";
    UiText::forever = "forever";
    UiText::notUpgraded = "Not upgraded";
    UiText::cantUpgrade = "Can't upgrade";
    UiText::upgrade = "Upgrade";
    UiText::upgrading = "Upgrading";
    UiText::addShortCut = "Add\nShort cut";
    // A slot number added behind the final blank gives "Into" above "place 3".
    UiText::intoPlace = "Into\nplace ";
    UiText::moveToChest = "Move to chest";
    UiText::moveToChest2 = "Move to chest";
    UiText::pressToChat = "Press # to chat";
    UiText::pressCToChat = "Press c to chat";
    UiText::chat2 = "Chat";
    UiText::miss = "Miss";
    UiText::donate = "Donate";
    UiText::receive2 = "Receive";
    UiText::doubleTap = "Double Tap";
    UiText::canHarvest = "Can harvest";
    // Opens a bracket that the text added behind has to close: "15)" makes it "Press Y to accept
    // (15)". pressToAccept differs only in the key it names.
    UiText::pressYToAccept = "Press Y to accept (";
    UiText::pressToAccept = "Press # to accept (";
    UiText::restartGameToUpdate = "Please restart game to update data";
    UiText::onlineStatus = "Online";
    UiText::offline = "Offline";
    UiText::makeFriend = "Make friend";
    UiText::chatPlayer = "Chat player";
    UiText::chatWith = "Chat with";
    UiText::capsuleDonate = "Capsule Donate";
    UiText::personalCapsule = "Personal Capsule";
    UiText::clansCapsule = "Clan's Capsule";
    UiText::giveBean = "Give bean";
    UiText::receiveBean = "Receive bean";
    UiText::requestBean = "Request bean";
    UiText::time = " time";
    UiText::received = "Received";
    UiText::power2 = "Power";
    UiText::joinDate = "Join date";
    UiText::clanLeader = "Clan Leader";
    UiText::clanColeader = "Clan coleader";
    UiText::powerPoints = "Power points";
    UiText::member = "Member";
    UiText::memberList = {"Member", ""};
    UiText::chatList = {"Chat", "clan"};
    UiText::leaveList = {"Leave", "clan"};
    UiText::createList = {"Create", "clan"};
    UiText::findList2 = {"Find", "clan"};
    // sloganList and iconList hold one entry, while requestList and the clan captions above hold
    // two. Only index 0 exists here; reading a second line would go past the end.
    UiText::sloganList = {"Slogan"};
    UiText::iconList = {"Icon"};
    UiText::requestList = {"Request", "bean"};
    UiText::level2 = "Level";
    UiText::clanBirthday = "Clan birthday";
    UiText::clanList = "Clan list";
    UiText::create = "Create";
    UiText::find = "Find";
    UiText::leave = "Leave";
    UiText::notJointClan = "Not joint clan";
    // One message spread over five entries. The later ones begin with a blank, so joining them
    // without a separator still gives "You are the only one member of this clan. Someone may
    // request to join."
    UiText::areOnlyOneList = {
        "You are the only one",
        " member of this clan.",
        " Someone may request to join.",
        " You can select other players",
        " to invite them join clan",
    };
    UiText::enterClansName = "Enter clan's name";
    UiText::clansName = "Clan's name";
    UiText::clanChat = "Clan chat";
    UiText::enterClansNameWant = "Enter clan's name you want to create";
    UiText::enterClansSlogan = "Enter clan's slogan";
    UiText::doWantToJoin = "Do you want to join clan ";
    UiText::selectClansIcon = "Select clan's icon";
    UiText::requestJoin = "Request join";
    UiText::viewClansMember = "View clan's\nmember";
    UiText::orderColeader = "Order\ncoleader";
    UiText::orderLeader = "Order\nleader";
    UiText::dismiss = "Dismiss";
    UiText::kickMember = "Kick member";
    UiText::enterClansName2 = "Please enter clan's name";
    UiText::enterClansSlogan2 = "Please enter clan's slogan";
    UiText::canNotFindClan = "Can not find clan";
    UiText::ago = "ago";
    UiText::findingClan = "Finding clan";
    UiText::trade = "Trade";
    // Follows a player's name, hence the blank in front; transactionIsNotLocked is a full sentence
    // that needs no name. The two locked messages below form the same kind of pair.
    UiText::didntLockTransaction = " didn't lock transaction";
    UiText::transactionIsNotLocked = "Transaction is not locked";
    UiText::lockedTransaction = " locked transaction";
    UiText::transactionIsLocked = "Transaction is locked";
    UiText::lockTransaction = "Lock transaction";
    UiText::waitOpponentToLock = "Wait opponent to lock transaction";
    // Quotes the caption held in done. The two are separate literals, so renaming the button means
    // editing both.
    UiText::pressDone = "Press 'Done'";
    UiText::throw_ = "Throw";
    UiText::split = "Split";
    UiText::done = "Done";
    UiText::opponent = "Opponent";
    UiText::you = "You";
    UiText::lock = "Lock";
    UiText::transactionAmount = "Transaction amount";
    UiText::getOut = "Get out";
    UiText::moveOut = "Move out";
    UiText::userForDisciple = "User for\ndisciple";
    UiText::withdrawnGold = "Withdrawn gold";
    UiText::depositGold = "Deposit gold";
    UiText::transferGold = "Transfer gold";
    UiText::deposit = "Deposit";
    UiText::sale = "Sale";
    UiText::saleMany = "Sale many";
    UiText::sellAll = "Sell all";
    UiText::buy = "Buy";
    UiText::buyMany = "Buy many";
    UiText::enterMoneyToTrade = "Enter money to trade";
    UiText::enterMoney = "Enter money";
    UiText::enterWrongAmountTry = "Enter wrong amount, please try again";
    UiText::notEnoughMoneyTry = "Not enough money, please try again";
    UiText::enterQuantityWantTo = "Enter quantity you want to trade";
    UiText::enterQuantity = "Enter quantity";
    UiText::enterWrongQuantityTry = "Enter wrong quantity, please try again";
    UiText::alreadyHaveThisItem = "You already have this item";
    UiText::unlockBeforeTradeThis = "Please unlock before trade this item";
    UiText::base = "Base";
    UiText::need = "need";
    UiText::need2 = "Need";
    UiText::free = "Free";
    UiText::freeLine1 = "Free";
    UiText::freeLine2 = "";
    UiText::chooseItem = "Select item";
    UiText::anyItem = "Random";
    UiText::hello = "Hello!";
    UiText::whatDoWantTo = "What do you want to buy?";
    UiText::whatDoWantTo2 = "What do you want to learn?";
    UiText::areSureWantTo = "Are you sure you want to trade with those items?";
    UiText::learnWith = "Learn with";
    UiText::buyWith = "Buy with";
    UiText::canNotPerformThis = "You can not perform this action when dying";
    UiText::useForCombine = "Use\nfor\ncombine";
    UiText::useForTrade = "Use\nfor\ntrade";
    UiText::dontHaveEnoughGem = "You don't have enough gem to chat on world channel";
    // The price of 5 gems is literal text, with no link here to the amount charged, so a price
    // change has to be made in the wording as well.
    UiText::chatOnWorldChannel = "Chat on world channel (5 gems)";
    UiText::wantToTradeWith = " want to trade with you, do you accept?";
    // Pairs with the field to: "Sword" and "level 2" filled in give "You have just upgrade Sword
    // to level 2".
    UiText::haveJustUpgrade = "You have just upgrade ";
    UiText::to = " to ";
    UiText::potentialPts = "potential pts";
    UiText::potentialPoints = "Potential points";
    UiText::achievementPoint = "Achievement point";
    UiText::increase = "increase";
    UiText::increase2 = "Increase";
    // Frames two numbers together with the next field: 50 and 200 give "You only have 50 potential
    // pts. Let's practice more to earn 200".
    UiText::onlyHave = "You only have ";
    UiText::potentialPtsLetsPractice = " potential pts. Let's practice more to earn ";
    // Opens a question built from three pieces and two amounts: 100 and 20 give "Do you want to
    // use 100 potential pts to add 20 for HP?". forKi, forAttack, forArmor and forCritical can
    // take the place of forHp, since they share its leading blank and question mark.
    UiText::doWantToUse = "Do you want to use ";
    UiText::potentialPtsToAdd = " potential pts to add ";
    UiText::forHp = " for HP?";
    UiText::forKi = " for KI?";
    UiText::forAttack = " for attack?";
    UiText::forArmor = " for armor?";
    UiText::forCritical = " for critical?";
    UiText::whenHave = "When you have ";
    UiText::potentialPointsCanUpgrade = " potential points, you can upgrade for free ";
    // Begins with the full stop that closes the sentence before it, so it cannot open a message.
    UiText::besideThatCanBuy = ". Beside that, you can buy recipes at Uron to learn quickly";
    UiText::hp = "HP";
    UiText::ki = "KI";
    UiText::attack2 = "Attack";
    UiText::armor = "Armor";
    UiText::vitality = "Vitality";
    UiText::critical = "Critical";
    UiText::level3 = "Level";
    UiText::kiConsume = "KI consume: ";
    UiText::speed = "Speed";
    UiText::millisecond = "millisecond";
    UiText::maximumLevelReached = "Maximum level reached";
    UiText::nextLevelRequired = "Next level required ";
    UiText::potential = "potential";
    UiText::notLearnt = "Not learnt";
    UiText::require = "Require ";
    UiText::learn = "Learn";
    // The gains of 20 HP, 20 MP and 1 power point are fixed in the wording of these three fields
    // and not filled in from a value.
    UiText::toGain20Hp = "to gain 20 HP";
    UiText::toGain20Mp = "to gain 20 MP";
    UiText::toGain1Power = "to gain 1 power point";
    // Three rows of three names. Row 2, column 0 is Khor and row 0, column 2 is Cato, so swapped
    // indexes pick another name without raising an error.
    UiText::hairStyleNames = {
        {"Aren", "Brio", "Cato"},
        {"Velo", "Vani", "Vesk"},
        {"Khor", "Kali", "Krun"},
    };
    // Runs after the default rows because the later assignment wins. The shape stays three by
    // three, so an index valid for the defaults is valid here too: row 1, column 2 goes from Vesk
    // to Jade.
    if (SysUtil::distributor == 7) {
        UiText::hairStyleNames = {
            {"Ember", "Flint", "Cinder"},
            {"Moss", "Fern", "Jade"},
            {"Blaze", "Rust", "Coral"},
        };
    }
    UiText::hpAndKiAre = "HP and KI are full, no need to use bean";
    UiText::questPlace = "Quest place";
    UiText::dontHaveQuest = "You don't have quest";
    UiText::completeReward = "Complete, reward ";
    UiText::achievementQuest = "Achievement quest";
    UiText::equipment = "Equipment";
    UiText::whatDoWantTo3 = "What do you want to do";
    UiText::select2 = "Select";
    UiText::select3 = "Select";
    UiText::selectDestination = "Select your destination";
    UiText::selectToDisableWorld = "Select to disable world channel";
    UiText::selectToEnableWorld = "Select to enable world channel";
    UiText::playGame = "Play game";
    UiText::noEnemy = "No enemy";
    UiText::consign = "Consign";
    // Broken over two lines, as is consignByGem; consignByGold2 and consignByGem2 hold the same
    // words on one line.
    UiText::consignByGold = "Consign by\ngold";
    UiText::consignByGem = "Consign by\ngem";
    UiText::consignByGold2 = "Consign by gold";
    UiText::consignByGem2 = "Consign by gem";
    UiText::cancelConsign = "Cancel\nconsign";
    UiText::getMoney = "Get\nmoney";
    UiText::selling = "Selling";
    UiText::sold = "Sold";
    UiText::quaintly = "Quaintly";
    UiText::upTop = "Up top";
    UiText::page = "Page";
    UiText::holdDownToGet = "Hold down to get more";
    UiText::holdUpToGet = "Hold up to get more";
    UiText::noItemsToBuy = "No items to buy";
    UiText::recharge = "Recharge";
    UiText::mustFinishMissionFind = "You must finish the mission find 6 star Lumora to recharge";
    UiText::willLostAccountForever = "You will lost your account forever if you change to another account,do you agree ?";
    UiText::enterNumberPhoneOr = "Please enter your number phone or email ,then enter your password to create new account";
    UiText::remain = "Remain";
    UiText::speedUp = "Speed up";
    UiText::doWantGoTo = "Do you want go to future now with 1 gem ?";
    UiText::notHaveAccount = "Not have account";
    UiText::downloadDataToPlay = "Please download data to play";
    UiText::cancel2 = "Cancel";
    UiText::download = "Download";
    UiText::clearData = "Clear data";
    // States the order the player has to follow: delete the data first, then download it again
    // before playing.
    UiText::whenGameHaveData = "When game have data errors, you should delete data. After delete data, you have to download data to play game.";
    UiText::newGame = "New game";
    UiText::playAcc = "Play acc";
    UiText::enterCompleteInformation = "Please enter complete information";
    UiText::notRegisterYet = "Not register yet";
    UiText::receiveGem = "Receive gem";
    UiText::fusionDance = "Fusion dance";
    UiText::areSureFusionForever = "Are you sure you fusion forever with your disciple? You will lost your disciple, all disciple's power will convert to your potential.";
    UiText::fusionDanceForever = "Fusion dance forever";
    // The Indonesian load has no line for this field, so this text stays in place when that table
    // is loaded afterwards.
    UiText::congratulationsHaveWonLucky = "Congratulations, you have won lucky number";
    UiText::goTo = "Go to";
    UiText::areSureWantTo2 = "Are you sure you want to pick this item ?";
}
