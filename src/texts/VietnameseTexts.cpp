/*
 * Fills the static text fields of UiText with Vietnamese wording by assignment, so the result
 * lives in state shared by the whole program and the table loaded last decides what each field
 * holds. Nothing is returned and no field set here is read back, so the order of the assignments
 * matters only where a default list is replaced for one distributor. Two outside values shape the
 * outcome, Settings::passwordRecoveryPage and SysUtil::distributor. Both are read during the call,
 * so they must hold their final values before load() runs, and a later change shows only after
 * another load().
 */
#include "texts/VietnameseTexts.h"

#include "device/Settings.h"
#include "device/SysUtil.h"

// Vietnamese (language 0), the only table with a text for useMany. Distributor 7
// gets its own race and hair-style names.
void VietnameseTexts::load() {
    // Each statement replaces the whole previous value of one field, so calling load() again gives
    // the same table as long as the distributor and the settings are unchanged. A field left out
    // here would keep the text of whatever was loaded before it.
    UiText::boughtManyGemsToday = "Hôm nay bạn đã nạp nhiều ngọc. Ngày mai hãy nạp tiếp nhé!";
    UiText::whenSellingSuccessfullyWill = "Khi bán thành công sẽ nhận lại Hồng Ngọc không phải Ngọc, bạn có muốn tiếp tục kí gửi?";
    UiText::equip = "Sử dụng";
    UiText::unlock = "Mở khóa";
    UiText::collectionBook = "Sổ sưu tầm";
    UiText::notEnough = "Bạn không đủ";
    UiText::buyMoreGems = "Nạp Ngọc";
    UiText::functionInMaintenance = "Chức năng tạm dừng để bảo trì";
    // This word means a floor or storey and is lower case, while level2 ("Cấp") and level3 ("Cấp
    // độ") speak of a grade. The three fields are not interchangeable although their names differ
    // only by a digit.
    UiText::level = "tầng";
    UiText::resultsLuckyNumber = "Con số may mắn";
    UiText::autoReborn = "Tự động hồi sinh";
    UiText::autoFunction = "Chức năng auto";
    UiText::continue_ = "Chơi tiếp";
    UiText::attack = "Tấn công";
    UiText::protect = "Bảo vệ";
    UiText::follow = "Đi theo";
    UiText::status = "Trạng thái";
    UiText::goHome = "Về nhà";
    UiText::disciple = "Đệ tử";
    UiText::connectFailTryAgain = "Máy chủ tắt hoặc mất sóng";
    // The \n is part of the caption and splits it over two lines. Fields with the same words but
    // no \n, such as selectServer2 beside selectServer, are the single-line form, so a wording
    // change has to be made in both.
    UiText::lowGraphics = "Cấu hình\nthấp";
    UiText::highGraphics = "Cấu hình\ncao";
    UiText::abracadabra = "Úm ba la xì bùa...";
    UiText::betterLuckNextTime = "Chúc con may mắn lần sau";
    UiText::congratulationsMyDear = "Chúc mừng con nhé";
    UiText::turnOnAnalog = "Bật bàn phím ảo";
    UiText::turnOffAnalog = "Tắt bàn phím ảo";
    UiText::analog = "Bàn phím ảo";
    UiText::securityPassword = "Mã bảo vệ";
    UiText::enterSecurityPassword = "Nhập mã bảo vệ";
    // The limits quoted in these messages are plain text: 6 digits here, 6 characters in
    // passwordMustBe6, more than 5 characters in accountNameMustBe and at most 15 in
    // characterNameCanNot2. Nothing in this function enforces them, so a changed limit needs its
    // sentence changed too.
    UiText::securityPasswordMustBe = "Mã bảo vệ phải có độ dài là 6 số.";
    UiText::registerToProtectAccount = "Đăng kí để bảo vệ tài khoản";
    UiText::turnOnSound = "Bật âm thanh";
    UiText::turnOffSound = "Tắt âm thanh";
    UiText::registering = "Đang đăng ký";
    UiText::sendingMessage = "Đang gửi tin nhắn..";
    UiText::sentMessageWaitFor = "Đã gửi tin nhắn, xin chờ tin nhắn xác nhận.";
    UiText::messageCanNotBe = "Không thể gởi tin nhắn. Xin kiểm tra tiền và thử khởi động lại game.";
    UiText::messageDelivered = "Gửi tin nhắn thành công";
    UiText::canNotSendMessage = "Không thể gửi tin nhắn";
    UiText::congratulationHaveJustSend = "Chúc mừng bạn đã gởi tin nhắn dự đoán thành công.";
    UiText::messageSendingFailed = "Tin nhắn gửi không thành công.";
    UiText::passwordMustBe6 = "Mật khẩu phải có độ dài là 6 ký tự.";
    UiText::enterNumberForPrivate = "Mật khẩu bảo vệ chỉ cho nhập số.";
    UiText::enterPrivatePassword = "Nhập mật khẩu bảo vệ";
    UiText::changeAccount = "Đổi tài khoản";
    // First half of a question whose second half is the field called before. The trailing space
    // here and the leading space there leave room for a server name: "... ở máy chủ " + "A" + " từ
    // trước ?" reads correctly, while trimming either one would glue words together.
    UiText::didAlreadyPlayAnd = "Bạn đã từng chơi và có tài khoản Lumora Online ở máy chủ ";
    UiText::before = " từ trước ?";
    UiText::didntEnterEmailOr = "Bạn chưa nhập email hoặc số di động.";
    UiText::didntEnterPassword = "Bạn chưa nhập mật khẩu";
    UiText::accountNameMustBe = "Tên tài khoản phải nhiều hơn 5 ký tự";
    // The message shows two accepted shapes: 0912345678 is the national form with a leading 0, and
    // 84918765432 carries the country code 84 in place of that 0.
    UiText::phoneNumberIsInvalid = "Số di động không hợp lệ. Xin nhập theo mẫu 0912345678 hoặc 84918765432";
    UiText::emailIsInvalidEnter = "Email không hợp lệ. Xin nhập theo mẫu abc@example.com hoặc abc@example.org";
    UiText::registerNewAccount = "Đăng ký\ntài khoản\nmới";
    UiText::selectServer = "Chọn\nmáy chủ";
    UiText::selectServer2 = "Chọn máy chủ";
    UiText::forgetPwd = "Quên M.khẩu";
    UiText::password = "Mật khẩu";
    // One sentence cut into two entries, so the entries have to stay in this order and neither
    // makes sense alone.
    UiText::didntHaveAccountList = {"Chưa có tài khoản xin", "chọn menu đăng ký."};
    UiText::message = "Tin nhắn";
    UiText::messageList = {"Tin", "nhắn"};
    UiText::noMessage = "Không có tin nhắn";
    UiText::doWantToCancel = "Bạn có muốn huỷ chức năng bảo vệ tài khoản không ?";
    // The text ends in a line break, so whatever is appended starts on a new line.
    UiText::checkAccountInformationCarefully = "Kiểm tra chính xác để lấy lại được tài khoản nếu sau này quên mật khẩu\n";
    UiText::phoneNumber = "Số di động";
    UiText::email = "Địa chỉ mail";
    UiText::acc = "TK";
    UiText::pwd = "MK";
    // Wrapping the literal in std::string makes + a string concatenation even if the setting is a
    // plain character pointer, since two pointers can't be added. The page address is joined in at
    // this moment, and the space before the closing quote keeps it apart from the last word.
    UiText::toRecoverPasswordVisit = std::string("Để lấy lại mật khẩu, xin vui lòng vào website ") + Settings::passwordRecoveryPage;
    UiText::lumora = "Lumora";
    UiText::character = "Nhân vật";
    UiText::account = "Tài khoản";
    UiText::accountServer = "Tài khoản máy chủ";
    UiText::didntEnterCharacterName = "Bạn chưa nhập tên nhân vật";
    UiText::characterNameCanNot = "Tên nhân vật quá ngắn";
    UiText::characterNameCanNot2 = "Tên nhân vật không được quá 15 kí tự";
    UiText::characterNeedToChange = "Nhân vật cần đổi tên";
    UiText::characterName = "Tên nhân vật";
    UiText::logIn = "Đăng nhập";
    UiText::logIn2 = "Đ.Nhập";
    UiText::register_ = "Đăng ký";
    UiText::wait = "Chờ";
    UiText::wait2 = "Xin chờ";
    UiText::connecting = "Đang kết nối";
    UiText::logging = "Đang đăng nhập";
    // This one carries its own dots and can stand alone, while downloading has just a trailing
    // space, which suits a value placed right after it.
    UiText::loading = "Đang tải... ";
    UiText::downloading = "Đang tải ";
    UiText::selectServer3 = "Chọn";
    UiText::errorRestartGame = "Có lỗi xảy ra, xin vui lòng khởi động lại game.";
    UiText::lostConnection = "Mất kết nối với máy chủ ";
    UiText::canNotConnectCheck = "Không thể kết nối, xin kiểm tra lại GPRS/3G/Wifi.";
    UiText::update = "Cập nhật";
    UiText::changeZone = "Đổi khu vực";
    UiText::selectZone = "Chọn khu vực";
    UiText::websiteForum = "Website\ndiễn đàn";
    UiText::server = "Máy chủ";
    UiText::planet = "Hành tinh";
    // Entries in a list like this are told apart by position alone, so translating one is harmless
    // but moving, adding or removing one changes which text an index yields. Index 2, for
    // instance, is "Tiềm năng".
    UiText::inventoryList = {"Hành trang", "Kỹ năng", "Tiềm năng", "Thông tin", "Trang bị"};
    UiText::createCharRowLabels = {"", "Dân tộc: ", "Tóc: "};
    // The general names are stored first and replaced as a whole when the distributor is 7, so
    // other distributors need no branch of their own. Both lists have three entries: index 1 gives
    // "Velar" normally and "Rồng xanh" for distributor 7. The same index picks the matching row in
    // hairStyleNames, so the two lists must keep the same order.
    UiText::raceNameList = {"Trái đất", "Velar", "Kharan"};
    if (SysUtil::distributor == 7) {
        UiText::raceNameList = {"Rồng đất", "Rồng xanh", "Rồng đỏ"};
    }
    // Ten actions, indexed 0 to 9. Two invitations look alike but differ in the group they name:
    // index 4 invites into a "bang" and index 8 into a "tộc", with index 9 blocking requests to
    // join the latter.
    UiText::playerActionList = {
        "Thách đấu",
        "Luyện tập",
        "Cừu sát",
        "Kết bạn",
        "Mời vào bang",
        "Phục hồi",
        "Xem thông tin",
        "Chat riêng",
        "Mời vào tộc",
        "Chặn xin vào tộc",
    };
    // Each inner pair is one tab caption cut into its two words, so a pair counts as a single tab:
    // four tabs here, not eight.
    UiText::mainTabs = {
        {"Nhiệm", "Vụ"},
        {"Hành", "Trang"},
        {"Kỹ", "Năng"},
        {"Chức", "Năng"},
    };
    // The clan pair is inserted at index 3, which pushes "Chức Năng" from index 3 in mainTabs to
    // index 4 here. Tabs 0 to 2 are the same in both lists, so an index above 2 has a meaning only
    // together with the list it came from.
    UiText::mainTabsWithClan = {
        {"Nhiệm", "Vụ"},
        {"Hành", "Trang"},
        {"Kỹ", "Năng"},
        {"Bang", "Hội"},
        {"Chức", "Năng"},
    };
    UiText::discipleTabs = {
        {"Đệ", "Tử"},
        {"Trạng", "Thái"},
        {"Hành", "Trang"},
    };
    // Drops just the last tab of discipleTabs, so indexes 0 and 1 mean the same in both lists and
    // index 2 exists only in the longer one.
    UiText::discipleTabsShort = {
        {"Đệ", "Tử"},
        {"Trạng", "Thái"},
    };
    // Index i stands for key i + 1 here and for key i + 7 in addKey7List: index 2 gives "phím 3"
    // in the first and "phím 9" in the second. Key 6 appears in neither list.
    UiText::addKey1List = {"Vào\nphím 1", "Vào\nphím 2", "Vào\nphím 3", "Vào\nphím 4", "Vào\nphím 5"};
    UiText::addKey7List = {"Vào\nphím 7", "Vào\nphím 8", "Vào\nphím 9", "Vào\nphím 10", "Vào\nphím 11"};
    UiText::currentAttackSkillDidnt = "Chiêu đánh hiện tại của bạn chưa nâng cấp độ";
    UiText::outOfMorilBean = "Đã hết đậu thần. Cậu hãy về thu hoạch thêm";
    UiText::areAlreadyInThis = "Bạn đang ở khu vực này";
    // Entries 0 to 2 are pieces of one sentence with two gaps: "Hãy đi tìm " + who + " ở " + where
    // + " để nhận nhiệm vụ.". Entry 3 is a complete message for a player who has finished every
    // quest. The spaces around the pieces are what separates them from the inserted names.
    UiText::findList = {
        "Hãy đi tìm ",
        " ở ",
        " để nhận nhiệm vụ.",
        "Bạn đã hoàn thành hết nhiệm vụ phiên bản này, vui lòng chờ cho đến khi ra phiên bản tiếp theo.",
    };
    // The price of 1 gem is written into the last caption, and the same goes for the 5 gems in
    // chatOnWorldChannel and the 1 gem in doWantGoTo. Each is fixed wording that does not follow a
    // changed price.
    UiText::exhaustedList = {"Kiệt sức", "Chờ", "Về nhà", "Hồi sinh\nngay\n(1 ngọc)"};
    UiText::mapList = {"Bản đồ", "Nhiệm vụ", "Gia tộc"};
    // Thirteen self-contained hints, none of which continues another. Figures such as 10 beans,
    // 100% HP or 3 days are prose and have to be kept in step with the game rules by hand.
    UiText::morilBeanIsUsedList = {
        "Đậu thần dùng để tăng KI và HP ngay lập tức",
        "Bạn chỉ mang theo người được 10 hạt đậu. Nếu muốn mang nhiều hơn, hãy xin từ bạn bè trong Bang",
        "Tất cả các sách kỹ năng đều có thể học miễn phí tại Orrin, khi bạn có đủ điểm tiềm năng",
        "Bạn không thể bay, dùng kỹ năng, nếu hết KI",
        "Tấn công quái vật cùng bạn bè trong Bang sẽ mang lại nhiều điểm tiềm năng hơn đánh một mình",
        "Tập luyện với bạn bè tại khu vực thích hợp sẽ mang lại nhiều điểm tiềm năng hơn đánh quái vật",
        "Khi được nâng cấp, đậu thần sẽ phục hồi nhiều HP và KI hơn",
        "Vào trò chơi đều đặn mỗi ngày để nhận được Ngọc miễn phí",
        "Đùi gà sẽ phục hồi 100% HP, KI. Cà chua phục hồi 100% KI. Cà rốt phục hồi 100% HP",
        "Cây đậu thần kết một hạt sau một thời gian, cho dù bạn đang offline",
        "Sau 3 ngày không tham gia trò chơi, bạn sẽ bị giảm sức mạnh do lười luyện tập",
        "Bạn sẽ giảm thể lực khi đánh quái, nhưng sẽ tăng lại thể lực khi không đánh nữa",
        "Khi nào hết ngọc, bạn hãy đến chỗ Lirra",
    };
    UiText::afterJoinClassCan = "Sau khi gia nhập vào lớp học, thì có thể nhận nhiệm vụ từ hiệu trưởng";
    UiText::serialNumber = "Số seri";
    UiText::cardsCode = "Mã thẻ";
    UiText::payVinaMobiViettel = "Nạp thẻ Vina, Mobi, Viettel, Gate";
    UiText::payCard = "Nạp thẻ";
    UiText::enterSerialNumber = "Vui lòng nhập số serial";
    UiText::enterCardsCode = "Vui lòng nhập mã code";
    // Shortened suffixes for amounts: "Tỉ" is a billion and "Tr" abbreviates "triệu", a million.
    UiText::bil = "Tỉ";
    UiText::mil = "Tr";
    UiText::menu = "Menu";
    UiText::close = "Đóng";
    UiText::on = "Bật";
    UiText::off = "Tắt";
    UiText::enable = "Kích hoạt";
    UiText::clear = "Xóa";
    UiText::view = "Xem";
    UiText::continue2 = "Tiếp tục";
    UiText::next = "Tiếp theo";
    UiText::use = "Sử dụng";
    // Since a load touches only the fields it names, switching to a table without this field
    // leaves the Vietnamese wording in place.
    UiText::useMany = "Sử dụng nhiều";
    UiText::sort = "Sắp xếp";
    UiText::yes = "Có";
    UiText::no = "Không";
    UiText::exit = "Thoát";
    UiText::chat = "Chat";
    UiText::revenge = "Trả thù";
    UiText::ok = "OK";
    UiText::retry = "Thử lại";
    UiText::uncheck = "Bỏ";
    UiText::remember = "Nhớ";
    UiText::accept = "Đồng ý";
    UiText::cancel = "Hủy";
    UiText::select = "Chọn";
    UiText::enter = "Đi vào";
    UiText::openLink = "Mở link";
    UiText::doWantToQuit = "Bạn có muốn thoát game không ?";
    UiText::newCharacter = "Tạo mới";
    UiText::back = "Đóng";
    UiText::locked = "Đã khóa";
    UiText::kill = "Tiêu diệt";
    UiText::killBoss = "Bắt tà thú";
    UiText::noLock = "Không khóa";
    // Currency names are lower case because they read as units inside a sentence, as in "5 ngọc".
    UiText::gold = "vàng";
    UiText::gem = "ngọc";
    UiText::ruby = "hồng ngọc";
    // The trailing space leaves room for the number. The next field has its space in front
    // instead, because a player's name goes before it: "A" + " bắt đầu cừu sát bạn".
    UiText::pkPointIs = "Điểm hiếu chiến của bạn hiện tại là ";
    UiText::attacks = " bắt đầu cừu sát bạn";
    UiText::notEnoughKiTo = "Không đủ KI để sử dụng";
    UiText::haveReceived = "Bạn nhận được";
    // Vietnamese nouns don't change with number, so one form of each time unit serves for 1 as
    // well as for 5.
    UiText::month = "tháng";
    UiText::week = "tuần";
    UiText::day = "ngày";
    UiText::hour = "giờ";
    UiText::second = "giây";
    UiText::minute = "phút";
    UiText::haveLearnt = "Bạn học được ";
    UiText::rank = "Hạng";
    UiText::activePoint = "Năng động";
    UiText::friend_ = "Bạn bè";
    UiText::enemy = "Kẻ thù";
    UiText::noFriend = "Không có bạn bè";
    UiText::worldChat = "Chat thế giới";
    UiText::changeFlag = "Đổi cờ";
    UiText::notification = "Thông báo";
    UiText::luckyNumber = "Con số may mắn";
    UiText::option = "Cấu hình";
    UiText::high = "Cao";
    UiText::medium = "Vừa";
    UiText::low = "Thấp";
    UiText::increaseResolutionStrongDevices = "Tăng đồ họa (cho máy mạnh)";
    UiText::decreaseResolutionWeakDevices = "Giảm đồ họa (cho máy yếu)";
    UiText::turnOffServerNotice = "Tắt thông báo từ máy chủ";
    UiText::turnOnServerNotice = "Bật thông báo từ máy chủ";
    UiText::bigScreen = "Màn hình lớn";
    UiText::smallScreen = "Màn hình nhỏ";
    UiText::doWantToExit = "Bạn có muốn thoát game để thay đổi cỡ màn hình không ?";
    UiText::chest = "Rương đồ";
    // From here to zoneList each list is a two-word caption cut in half, kept alongside
    // single-string forms such as chest, map and zone. Both forms need the same translation.
    UiText::chestList = {"Rương", "Đồ"};
    UiText::invenList = {"Hành", "Trang"};
    UiText::combineList = {"Kết", "hợp"};
    UiText::mapList2 = {"Bản", "đồ"};
    UiText::giveList = {"Item", "cho"};
    UiText::receiveList = {"Item", "nhận"};
    UiText::zoneList = {"Khu", "Vực"};
    UiText::zone = "Khu vực";
    UiText::map = "Bản đồ";
    UiText::receiveItem = "Item nhận";
    UiText::item = "Item";
    UiText::give = "Cho";
    UiText::receive = "Nhận";
    UiText::receiveAll = "Nhận tất";
    UiText::haveNoMapFor = "Chưa có bản đồ cho khu vực này";
    UiText::goToFlashingPoint = "Hãy đến vị trí chớp nháy trên bản đồ để làm nhiệm vụ";
    UiText::forEarthOnly = "Dành cho Trái Đất\n";
    UiText::forVelarianOnly = "Dành cho Velar\n";
    UiText::forKharanOnly = "Dành cho Kharan\n";
    UiText::expire = "Hạn dùng";
    UiText::powerRequired = "Sức mạnh yêu cầu";
    UiText::power = "Sức mạnh của bạn";
    UiText::used = "Đã dùng";
    UiText::place = "ô";
    UiText::forever = "vĩnh viễn";
    UiText::notUpgraded = "Chưa nâng cấp";
    UiText::cantUpgrade = "Không thể nâng cấp";
    UiText::upgrade = "Nâng cấp";
    UiText::upgrading = "Đang nâng cấp";
    UiText::addShortCut = "Gán ô\nphím tắt";
    // Ends in "thứ ", which needs a slot number after it to be complete, as in "thứ 3".
    UiText::intoPlace = "Vào ô\nthứ ";
    UiText::moveToChest = "Cất vào\nrương";
    UiText::moveToChest2 = "Cất vào rương";
    UiText::pressToChat = "Nhấn phím # để chat";
    UiText::pressCToChat = "Nhấn phím c để chat";
    UiText::chat2 = "Nói chuyện";
    UiText::miss = "Hụt";
    UiText::donate = "Cho";
    UiText::receive2 = "Nhận";
    UiText::doubleTap = "Nhấn 2 lần";
    UiText::canHarvest = "Có thể thu hoạch";
    // Both accept prompts end in an open bracket, so the text added after them has to supply the
    // closing one. They differ only in the key they name, Y or #.
    UiText::pressYToAccept = "Nhấn Y để đồng ý (";
    UiText::pressToAccept = "Nhấn # để đồng ý (";
    UiText::restartGameToUpdate = "Xin khởi động lại game để cập nhật dữ liệu";
    UiText::onlineStatus = "Đang online";
    UiText::offline = "Đang offline";
    UiText::makeFriend = "Kết bạn";
    UiText::chatPlayer = "Chat player";
    UiText::chatWith = "Chat với";
    UiText::capsuleDonate = "Capsule cho bang";
    UiText::personalCapsule = "Capsule cá nhân";
    UiText::clansCapsule = "Capsule bang";
    UiText::giveBean = "Cho đậu";
    UiText::receiveBean = "Nhận đậu";
    UiText::requestBean = "Xin đậu";
    // The leading space lets a count come directly before it: "3" + " lần".
    UiText::time = " lần";
    UiText::received = "Đã nhận";
    UiText::power2 = "Sức mạnh";
    UiText::joinDate = "Ngày gia nhập";
    UiText::clanLeader = "Bang chủ";
    UiText::clanColeader = "Phó bang";
    UiText::powerPoints = "Điểm sức mạnh";
    UiText::member = "Thành viên";
    UiText::memberList = {"Thành", "viên"};
    UiText::chatList = {"Chat", "bang"};
    UiText::leaveList = {"Rời", "bang"};
    UiText::createList = {"Lập", "bang"};
    UiText::findList2 = {"Tìm", "bang"};
    UiText::sloganList = {"Khẩu", "hiệu"};
    UiText::iconList = {"Biểu", "tượng"};
    UiText::requestList = {"Xin", "đậu"};
    UiText::level2 = "Cấp";
    UiText::clanBirthday = "Ngày thành lập: ";
    UiText::clanList = "Danh sách bang";
    UiText::create = "Lập";
    UiText::find = "Tìm";
    UiText::leave = "Rời";
    UiText::notJointClan = "Chưa vào bang";
    // Joined in order, the five pieces form three sentences: entries 0 and 1 make the first, entry
    // 2 the second, entries 3 and 4 the third. Every piece but the first begins with a space, so
    // plain concatenation already gives correct spacing.
    UiText::areOnlyOneList = {
        "Hiện tại bang chỉ có",
        " 1 thành viên là bạn.",
        " Xin chờ có người xin vào.",
        " Bạn có thể chọn vào nhân vật",
        " khác để mời họ vào bang",
    };
    UiText::enterClansName = "Nhập tên bang";
    UiText::clansName = "Tên bang";
    UiText::clanChat = "Chat bang";
    UiText::enterClansNameWant = "Nhập tên bang cần tạo";
    UiText::enterClansSlogan = "Nhập khẩu hiệu bang";
    UiText::doWantToJoin = "Bạn có muốn xin vào bang ";
    UiText::selectClansIcon = "Chọn biểu tượng bang";
    UiText::requestJoin = "Xin vào";
    UiText::viewClansMember = "Xem thành\nviên";
    UiText::orderColeader = "Phong\nphó bang";
    UiText::orderLeader = "Phong\nchủ bang";
    UiText::dismiss = "Cắt chức";
    UiText::kickMember = "Loại thành viên";
    UiText::enterClansName2 = "Bạn hãy nhập tên bang";
    UiText::enterClansSlogan2 = "Bạn hãy nhập khẩu hiệu bang";
    UiText::canNotFindClan = "Không tìm thấy bang";
    UiText::ago = "trước";
    UiText::findingClan = "Đang tìm bang";
    UiText::trade = "Giao dịch";
    // The forms with a leading space follow a trader's name, while the capitalised ones,
    // transactionIsNotLocked and transactionIsLocked, are complete labels. Swapping them would
    // leave a stray space or a capital in mid-sentence.
    UiText::didntLockTransaction = " chưa khóa giao dịch";
    UiText::transactionIsNotLocked = "Chưa khóa giao dịch";
    UiText::lockedTransaction = " đã khóa giao dịch";
    UiText::transactionIsLocked = "Đã khóa giao dịch";
    UiText::lockTransaction = "Khóa giao dịch";
    UiText::waitOpponentToLock = "Chờ đối thủ khóa";
    UiText::pressDone = "Nhất nút 'Xong'";
    UiText::throw_ = "Bỏ ra đất";
    UiText::split = "Tách";
    UiText::done = "Xong";
    UiText::opponent = "Đối phương";
    UiText::you = "Bạn";
    UiText::lock = "Khóa";
    UiText::transactionAmount = "Số tiền giao dịch";
    UiText::getOut = "Lấy ra";
    UiText::moveOut = "Bỏ ra";
    UiText::userForDisciple = "Sử dụng\ncho\nđệ tử";
    UiText::withdrawnGold = "Rút xu";
    UiText::depositGold = "Cất xu";
    UiText::transferGold = "Chuyển xu";
    UiText::deposit = "Cất vào";
    UiText::sale = "Bán";
    UiText::saleMany = "Bán nhiều";
    UiText::sellAll = "Bán hết";
    UiText::buy = "Mua";
    UiText::buyMany = "Mua nhiều";
    UiText::enterMoneyToTrade = "Nhập số tiền muốn giao dịch";
    UiText::enterMoney = "Nhập số tiền";
    UiText::enterWrongAmountTry = "Nhập sai số tiền, vui lòng nhập lại";
    UiText::notEnoughMoneyTry = "Bạn không đủ tiền, vui lòng nhập lại";
    UiText::enterQuantityWantTo = "Nhập số lượng muốn giao dịch";
    UiText::enterQuantity = "Nhập số lượng";
    UiText::enterWrongQuantityTry = "Nhập sai số lượng, vui lòng nhập lại";
    UiText::alreadyHaveThisItem = "Đã có vật phẩm này";
    UiText::unlockBeforeTradeThis = "Vui lòng mở khóa trước khi sử dụng vật phẩm để giao dịch";
    UiText::base = "gốc";
    UiText::need = "cần";
    UiText::need2 = "Cần";
    UiText::free = "Miễn phí";
    // The two words of free as separate fields, for a caption drawn on two lines.
    UiText::freeLine1 = "Miễn";
    UiText::freeLine2 = "phí";
    UiText::chooseItem = "Chọn vật phẩm";
    UiText::anyItem = "Bất kì";
    UiText::hello = "Xin chào!";
    UiText::whatDoWantTo = "Cậu muốn mua gì?";
    UiText::whatDoWantTo2 = "Con muốn học gì?";
    UiText::areSureWantTo = "Bạn có chắc muốn giao dịch với những vật phẩm trên không ?";
    UiText::learnWith = "Học với";
    UiText::buyWith = "Mua bằng";
    UiText::canNotPerformThis = "Không thể thực hiện khi đang kiệt sức";
    UiText::useForCombine = "Sử dụng\nđể\nkết hợp";
    UiText::useForTrade = "Sử dụng\nđể\ngiao dịch";
    UiText::dontHaveEnoughGem = "Bạn không đủ ngọc để chat kênh thế giới";
    UiText::chatOnWorldChannel = "Chat kênh thế giới (5 ngọc)";
    UiText::wantToTradeWith = " muốn giao dịch với bạn, bạn có đồng ý không ?";
    // Works with the field called to: "Bạn vừa nâng cấp " + skill + " sang cấp " + "3".
    UiText::haveJustUpgrade = "Bạn vừa nâng cấp ";
    UiText::to = " sang cấp ";
    UiText::potentialPts = "tiềm năng để học";
    UiText::potentialPoints = "Điểm tiềm năng";
    UiText::achievementPoint = "Điểm thành tích";
    UiText::increase = "tăng";
    UiText::increase2 = "Tăng";
    // Takes two amounts, what the player has and what is needed: "Bạn chỉ có " + "50" + " điểm
    // tiềm năng. Hãy luyện tập thêm để có đủ " + "100".
    UiText::onlyHave = "Bạn chỉ có ";
    UiText::potentialPtsLetsPractice = " điểm tiềm năng. Hãy luyện tập thêm để có đủ ";
    // Opens a question built from three fields. With a cost of 100 and a gain of 20 it reads "Bạn
    // có muốn dùng " + "100" + " tiềm năng để tăng vào " + "20" + " HP không?". The five endings
    // from forHp to forCritical are alternatives for the last piece, and each brings its own
    // question mark.
    UiText::doWantToUse = "Bạn có muốn dùng ";
    UiText::potentialPtsToAdd = " tiềm năng để tăng vào ";
    UiText::forHp = " HP không?";
    UiText::forKi = " KI không?";
    UiText::forAttack = " sức đánh không?";
    UiText::forArmor = " giáp không?";
    UiText::forCritical = " chí mạng không?";
    UiText::whenHave = "Khi có ";
    UiText::potentialPointsCanUpgrade = " tiềm năng, bạn sẽ được nâng cấp miễn phí ";
    // Begins with a full stop because it closes the sentence started by whenHave and
    // potentialPointsCanUpgrade, directly after the name of what gets upgraded.
    UiText::besideThatCanBuy = ". Ngoài ra bạn có thể mua Bí Kíp từ Urôn để học nhanh";
    UiText::hp = "HP";
    UiText::ki = "KI";
    UiText::attack2 = "Sức đánh";
    UiText::armor = "Giáp";
    UiText::vitality = "Thể lực";
    UiText::critical = "Chí mạng";
    UiText::level3 = "Cấp độ";
    UiText::kiConsume = "KI tiêu hao: ";
    UiText::speed = "Tốc độ";
    UiText::millisecond = "miligiây";
    UiText::maximumLevelReached = "Đã đạt cấp tối đa";
    UiText::nextLevelRequired = "Cấp kế cần ";
    UiText::potential = "tiềm năng";
    UiText::notLearnt = "Chưa học";
    UiText::require = "Để học cần ";
    UiText::learn = "Học";
    // The gains of 20, 20 and 1 are part of these three texts, so they state a fixed step and not
    // a calculated one.
    UiText::toGain20Hp = "để tăng 20 HP gốc";
    UiText::toGain20Mp = "để tăng 20 MP gốc";
    UiText::toGain1Power = "để tăng 1 sức mạnh gốc";
    // The outer index is the race, in the order of raceNameList, and the inner index is the style.
    // Here [1][2] is "Vesk", the third style of "Velar".
    UiText::hairStyleNames = {
        {"Aren", "Brio", "Cato"},
        {"Velo", "Vani", "Vesk"},
        {"Khor", "Kali", "Krun"},
    };
    // Replaces the whole table and keeps its 3 by 3 shape, so any index pair valid for the general
    // names stays valid: [1][2] now gives "Jade", under "Rồng xanh". A race or style added to one
    // table has to be added to the other as well.
    if (SysUtil::distributor == 7) {
        UiText::hairStyleNames = {
            {"Ember", "Flint", "Cinder"},
            {"Moss", "Fern", "Jade"},
            {"Blaze", "Rust", "Coral"},
        };
    }
    UiText::hpAndKiAre = "HP và KI đã đầy, không cần dùng đậu thần";
    UiText::questPlace = "Địa điểm nhiệm vụ";
    UiText::dontHaveQuest = "Không có nhiệm vụ";
    UiText::completeReward = "Hoàn thành, thưởng ";
    UiText::achievementQuest = "Nhiệm vụ thành tích";
    UiText::equipment = "Trang bị";
    UiText::whatDoWantTo3 = "Bạn muốn làm gì";
    UiText::select2 = "Chọn";
    UiText::select3 = "Chọn";
    UiText::selectDestination = "Chọn nơi muốn đến";
    UiText::selectToDisableWorld = "Chọn để ẩn chat thế giới";
    UiText::selectToEnableWorld = "Chọn để hiện chat thế giới";
    UiText::playGame = "Chơi game";
    UiText::noEnemy = "Không có kẻ thù";
    UiText::consign = "Kí gửi";
    // The consign captions come in pairs: these two are broken over two lines, and consignByGold2
    // and consignByGem2 hold the same words on one.
    UiText::consignByGold = "Bán bằng\nvàng";
    UiText::consignByGem = "Bán bằng\nngọc";
    UiText::consignByGold2 = "Bán bằng vàng";
    UiText::consignByGem2 = "Bán bằng ngọc";
    UiText::cancelConsign = "Hủy\nkí gửi";
    UiText::getMoney = "Nhận tiền";
    UiText::selling = "Đang bán";
    UiText::sold = "Đã bán";
    UiText::quaintly = "Số lượng";
    UiText::upTop = "Up Top";
    UiText::page = "Trang";
    // The wording follows the direction of the pull: down ("Kéo xuống") in this field, up ("Kéo
    // lên") in the next.
    UiText::holdDownToGet = "Kéo xuống để cập nhật thêm";
    UiText::holdUpToGet = "Kéo lên để cập nhật thêm";
    UiText::noItemsToBuy = "Chưa có vật phẩm rao bán";
    UiText::recharge = "Nạp tiền";
    UiText::mustFinishMissionFind = "Bạn phải hoàn thành nhiệm vụ tìm ngọc 6 sao mới có thể nạp tiền";
    UiText::willLostAccountForever = "Bạn sẽ mất tài khoản đang chơi và không thể khôi phục được nếu đổi tài khoản khác, bạn có đồng ý không ?";
    UiText::enterNumberPhoneOr = "Vui lòng nhập số điện thoại hoặc địa chỉ email,sau đó nhập mật khẩu để tạo tài khoản mới";
    UiText::remain = "Còn lại";
    UiText::speedUp = "Tăng tốc";
    UiText::doWantGoTo = "Bạn có đến tương lai ngay bây giờ với giá 1 ngọc không ?";
    UiText::notHaveAccount = "Chưa có tài khoản";
    UiText::downloadDataToPlay = "Vui lòng tải dữ liệu để chơi";
    UiText::cancel2 = "Hủy";
    UiText::download = "Tải dữ liệu";
    UiText::clearData = "Xóa dữ liệu";
    UiText::whenGameHaveData = "Bạn cần xóa trong trường hợp có lỗi tải dữ liệu. Khi xóa xong, bạn phải tải lại toàn bộ để có thể chơi.";
    UiText::newGame = "Chơi mới";
    UiText::playAcc = "Chơi TK";
    UiText::enterCompleteInformation = "Vui lòng nhập đủ thông tin";
    UiText::notRegisterYet = "Chưa đăng ký";
    UiText::receiveGem = "Nhận ngọc";
    UiText::fusionDance = "Hợp thể";
    UiText::areSureFusionForever = "Bạn có chắc muốn kết hợp vĩnh viễn với đệ tử của mình không? Bạn sẽ mất đệ tử, toàn bộ sức mạnh của đệ tử sẽ chuyển thành tiềm năng của bạn";
    UiText::fusionDanceForever = "Hợp thể vĩnh viễn";
    UiText::congratulationsHaveWonLucky = "Xin chúc mừng, bạn đã giành được giải thưởng Con số may mắn";
    UiText::goTo = "Dịch \nchuyển tới";
    UiText::areSureWantTo2 = "Bạn có chắc muốn nhặt vật phẩm này không ?";
}
