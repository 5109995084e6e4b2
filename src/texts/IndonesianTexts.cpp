/*
 * Writes the Indonesian wording into the same static UiText fields that the English table fills,
 * so the language loaded last decides the text. The assignments run in one straight pass without
 * branches. The only outside value read is the password recovery page from Settings, which is
 * copied into a message during the load and must be set before it. Lists are replaced as a whole
 * and take their length from this table: findList has five entries here and four in English. Code
 * that indexes a list must therefore go by the length it finds.
 */
#include "texts/IndonesianTexts.h"

#include "device/Settings.h"

// Indonesian (language 2): the standard race and hair-style names whatever the
// distributor; useMany and congratulationsHaveWonLucky keep what they held.
void IndonesianTexts::load() {
    // The order of these assignments does not affect the result, because no field is built from
    // another one. Positions inside the lists do matter and have to be kept when a text is
    // changed.
    UiText::boughtManyGemsToday = "Anda membeli banyak permata hari ini. Mari kita coba lagi besok!";
    UiText::whenSellingSuccessfullyWill = "Saat menjual dengan sukses, Anda akan menerima Ruby non Gem. Apakah Anda ingin melanjutkan menyerahkan?";
    UiText::equip = "Mengalati";
    UiText::unlock = "Membuka kunci";
    UiText::collectionBook = "Buku koleksi";
    UiText::notEnough = "Uang tidak";
    UiText::buyMoreGems = "Beli lebih gems";
    UiText::functionInMaintenance = "Fungsi dalam maintenance.";
    UiText::level = "Tingkat";
    UiText::resultsLuckyNumber = "Hasil angka keberuntungan";
    UiText::autoReborn = "Auto terlahir kembali";
    UiText::autoFunction = "Auto fungsi";
    // Worded differently from continue2, which says Lanjut, although English uses Continue for
    // both. Merging the two fields would lose one of the translations.
    UiText::continue_ = "Terus";
    UiText::attack = "Serang";
    UiText::protect = "Lindungi";
    UiText::follow = "Ikut";
    UiText::status = "Status";
    UiText::goHome = "Pulang";
    UiText::disciple = "Murid";
    UiText::connectFailTryAgain = "Koneksi gagal, harap coba kembali";
    // The break puts Grafik on the first line and the quality on the second. highGraphics is cut
    // at the same place, so the two captions have the same number of lines.
    UiText::lowGraphics = "Grafik\nrendah";
    UiText::highGraphics = "Grafik\ntinggi";
    UiText::abracadabra = "Abracadabra...";
    UiText::betterLuckNextTime = "Semoga beruntung lain kali sayangku";
    UiText::congratulationsMyDear = "Selamat sayangku";
    UiText::turnOnAnalog = "Nyalakan analog";
    UiText::turnOffAnalog = "Matikan analog";
    UiText::analog = "Analog";
    UiText::securityPassword = "Persediaan Sandi";
    UiText::enterSecurityPassword = "Masukkan password keamanan";
    // Angka means digits, so this message asks for six digits, whereas passwordMustBe6 below asks
    // for six characters. Keep the two words apart when editing.
    UiText::securityPasswordMustBe = "Password keamanan harus berupa 6 angka";
    UiText::registerToProtectAccount = "Daftar untuk melindungi account";
    UiText::turnOnSound = "Suara nyala";
    UiText::turnOffSound = "Suara mati";
    UiText::registering = "Mendaftar";
    UiText::sendingMessage = "Mengirim pesan...";
    UiText::sentMessageWaitFor = "Pesan terkirim, harap tunggu konfirmasi";
    UiText::messageCanNotBe = "Pesan tidak bisa dikirim. Harap periksa account anda dan mulai kembali game-nya";
    UiText::messageDelivered = "Pesan terkirim";
    UiText::canNotSendMessage = "Pesan tidak bisa dikirim";
    UiText::congratulationHaveJustSend = "Selamat, kamu baru saja berhasil mengirim pesan yang diprediksi.";
    UiText::messageSendingFailed = "Pengiriman pesan gagal.";
    UiText::passwordMustBe6 = "Password harus sepanjang 6 karakter (huruf)";
    UiText::enterNumberForPrivate = "Masukkan nomor untuk password pribadi saja";
    UiText::enterPrivatePassword = "Masukkan password pribadi";
    UiText::changeAccount = "Pilih akun";
    UiText::didAlreadyPlayAnd = "Apakah kamu telah bermain dan memiliki account pada server Lumora Online sebelumnya?";
    UiText::before = "sebelumnya?";
    UiText::didntEnterEmailOr = "Email atau nomor HP tidak dimasukkan";
    UiText::didntEnterPassword = "Password tidak dimasukkan";
    // By this wording a name of 5 characters is too short and one of 6 is long enough. The number
    // is literal text here and in the English table, so a new limit has to be written in both.
    UiText::accountNameMustBe = "Nama account harus lebih panjang dari 5 karakter";
    // The two sample numbers are the same as in English, one starting with 0 and one with 84. A
    // change of the accepted format has to be made in both tables.
    UiText::phoneNumberIsInvalid = "Nomor HP tidak berlaku. Harap masukkan dengan format berikut: 0912345678 atau 84918765432";
    UiText::emailIsInvalidEnter = "Email tidak berlaku. Harap masukkan seperti format berikut: abc@example.com atau abc@example.org";
    // Splitting at the breaks gives three parts: "Daftarkan account", "baru" and nothing after the
    // last break. The English caption also has three parts, so the line count is the same.
    UiText::registerNewAccount = "Daftarkan account\nbaru\n";
    // Cut into two lines, while selectServer2 and selectServer3 hold the same words on one line.
    // Which field fits depends on the room for the caption.
    UiText::selectServer = "Pilih\nserver";
    UiText::selectServer2 = "Pilih server";
    UiText::forgetPwd = "Lupa pass\n";
    UiText::password = "Password";
    // Two display lines of one sentence, read in order; the second line continues the first after
    // Harap.
    UiText::didntHaveAccountList = {"Tidak memiliki account? Harap", "memilih menu daftar"};
    UiText::message = "Pesan";
    UiText::messageList = {"Pesan", ""};
    UiText::noMessage = "Tidak ada pesan";
    UiText::doWantToCancel = "Apakah kamu ingin membatalkan fungsi perlindungan account";
    // The closing break keeps appended text off the line that mentions the forgotten password.
    UiText::checkAccountInformationCarefully = "Harap periksa informasi account dengan baik untuk me-recover account. Jika lupa password\n";
    UiText::phoneNumber = "Nomor HP";
    UiText::email = "Email";
    UiText::acc = "Acc";
    UiText::pwd = "Pwd";
    // Turning the literal into a std::string first lets the plus append the page, whether the
    // setting is a std::string or a character pointer. The blank after website keeps the two
    // apart. The message holds its own copy, so changing the setting later does not alter it.
    UiText::toRecoverPasswordVisit = std::string("Untuk me-recover password harap kunjungi website ") + Settings::passwordRecoveryPage;
    UiText::lumora = "Lumora";
    UiText::character = "Karakter";
    UiText::account = "Account";
    UiText::accountServer = "Server account";
    UiText::didntEnterCharacterName = "Nama karakter tidak dimasukkan";
    UiText::characterNameCanNot = "Nama karakter terlalu pendek";
    // A name of 15 letters still fits by this wording, and one of 16 does not.
    UiText::characterNameCanNot2 = "Nama karakter tidak bisa lebih dari 15 huruf";
    UiText::characterNeedToChange = "Nama karakter harus diganti";
    UiText::characterName = "Nama karakter";
    UiText::logIn = "Masuk";
    // The same text as logIn in a field of its own; editing one leaves the other as it was.
    UiText::logIn2 = "Masuk";
    UiText::register_ = "Daftar";
    UiText::wait = "Tunggu";
    UiText::wait2 = "Harap tunggu";
    UiText::connecting = "Menyambung";
    UiText::logging = "Logging";
    UiText::loading = "Loading...";
    UiText::downloading = "Downloading ";
    UiText::selectServer3 = "Pilih server";
    UiText::errorRestartGame = "Error! Harap ulang kembali game.";
    UiText::lostConnection = "Koneksi terputus";
    UiText::canNotConnectCheck = "Tidak bisa terhubung, harap periksa jaringan GPRS/3G/Wifi";
    UiText::update = "Update";
    UiText::changeZone = "Ubah zona";
    UiText::selectZone = "Pilih zona";
    UiText::websiteForum = "Website\nforum";
    UiText::server = "Server";
    UiText::planet = "Planet";
    // The same five positions as in English: Kriya at index 1 stands where English has Skill, and
    // Perlengkapan at index 4 where it has Equipment. A translation may change the words but not
    // the sequence.
    UiText::inventoryList = {"Inventory", "Kriya", "Potential", "Info", "Perlengkapan"};
    // Three entries as in English, with the planet label at index 1 and the hair label at index 2.
    // The first entry has to stay, or both labels would move.
    UiText::createCharRowLabels = {"", "Planit:", "Rambut:"};
    // Written without looking at the distributor. If English was loaded for distributor 7 before,
    // Earth dragon, Green dragon and Red dragon are replaced by these three names.
    UiText::raceNameList = {"Earth", "Velarian", "Kharan"};
    // Ten entries in the English order: index 3 is "Tambah teman" for "Add friend", and index 9 is
    // "Blok undangan ke clan" for "Block invite to clan". Code that uses an index gets the same
    // action in both languages as long as this order is kept.
    UiText::playerActionList = {
        "Tantangan",
        "Praktek",
        "PK",
        "Tambah teman",
        "Undang clan",
        "Recover",
        "Informasi",
        "Chat pribadi",
        "Undang ke clan",
        "Blok undangan ke clan",
    };
    // The captions of the main and disciple tabs are the same as in the English table, split
    // points included. A change to one table's tabs has to be repeated in the other to keep them
    // alike.
    UiText::mainTabs = {
        {"Quest", ""},
        {"Inven-", "tory"},
        {"Skill", ""},
        {"Func-", "tion"},
    };
    // Clan takes index 3 here and the function tab follows at index 4, whereas index 3 is the
    // function tab in mainTabs. Quest, inventory and skill keep indexes 0 to 2 in both lists.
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
    // Leaves out the inventory pair at the end, which keeps the positions of the other two.
    UiText::discipleTabsShort = {
        {"Dis-", "ciple"},
        {"Status", ""},
    };
    // Names the letter keys Q, W, E, R and T where the English captions count keys 1 to 5.
    // Position links them: index 0 is Q here and key 1 there.
    UiText::addKey1List = {"Tambah\nQ", "Tambah\nW", "Tambah\nE", "Tambah\nR", "Tambah\nT"};
    // The captions name 7, 8, 9, 1 and 3, so the key cannot be worked out from the index as in
    // English: adding 7 fits indexes 0 to 2, but index 3 shows 1 and index 4 shows 3.
    UiText::addKey7List = {"Tambah\n7", "Tambah\n8", "Tambah\n9", "Tambah\n1", "Tambah\n3"};
    UiText::currentAttackSkillDidnt = "Teknik seranganmu tidak menambah point";
    UiText::outOfMorilBean = "Quelin Bean habis. Datang kembali untuk mengambil lagi";
    UiText::areAlreadyInThis = "Kamu sudah di daerah ini";
    // Entries 0 to 2 are the pieces of the sentence about finding a quest. The message for having
    // finished all quests takes indexes 3 and 4, so its whole text needs both.
    UiText::findList = {
        "Fenemukan",
        "di",
        "untuk menerima quest.",
        "Kamu telah menyelesaikan semua quest di versi ini",
        "harap menunggu versi yang akan datang.",
    };
    // Four entries in the English order, the state first and three choices after it. In the last
    // one the break sets the price of 1 gem on a line of its own.
    UiText::exhaustedList = {"Darah habis", "Tunggu", "Kembali ke rumah", "Revive sekarang\n(1 gem)"};
    // The break inside the middle entry spreads one word over two lines. It does not add an entry:
    // the list still has three, with Clan at index 2.
    UiText::mapList = {"Peta", "Penca\n-rian", "Clan"};
    // Seventeen entries, indexes 0 to 16, against thirteen in English. Some tips run over two
    // entries, such as "Saat diupgrade" at index 6 with its continuation at index 7. An index has
    // to be bounded by this list's own size, and one taken from the English list may land on
    // another tip.
    UiText::morilBeanIsUsedList = {
        "Minta dari teman clanmu",
        "Semua skill bisa dipelajari dengan gratis di Orrin",
        "Jika kamu mempunya potential points yang cukup",
        "Kamu tidak bisa terbang atau menggunakan skill jika KI habis",
        "Serang monster dengan teman clan akan mendapatkan potential points lebih daripada latihan sendiri",
        "Berlatih bersama teman di zona yang tepat akan memberi potential points lebih daripada menyerang monster",
        "Saat diupgrade",
        "Quelin bean akan mengisi lebih banyak HP dan KI",
        "Log in setiap hari untuk mendapatkan Gem gratis",
        "Paha ayam akan mengisi HP dan KI sebanyak 100%. Tomat mengisi 100% KI. Wortel mengisi 100% HP.",
        "Pohon Quelin Bean akan berbuah secara berkala",
        "meskipun kamu offline",
        "Jika kamu tidak log in dalam 3 hari",
        "powermu akan menurun karena kemalasanmu",
        "Kekuatanmu akan berkurang saat menyerang monster",
        "tapi akan bertambah jika kamu berhenti",
        "Kehabisan Gem? Cari NPC Lirra",
    };
    UiText::afterJoinClassCan = "Setelah bergabung di kelas, kamu akan menerima quest dari Kepala Sekolah";
    UiText::serialNumber = "Nomor seri";
    UiText::cardsCode = "Kode kartu";
    UiText::payVinaMobiViettel = "Pay Vina, Mobi, Viettel, VTC";
    UiText::payCard = "Kartu bayar";
    UiText::enterSerialNumber = "Harap masukkan nomor seri";
    UiText::enterCardsCode = "Harap masukkan kode kartu";
    UiText::bil = "bil";
    UiText::mil = "mil";
    UiText::menu = "Menu";
    UiText::close = "Tutup";
    UiText::on = "Pilih";
    UiText::off = "Pilih";
    UiText::enable = "Nyalakan";
    UiText::clear = "Clear";
    UiText::view = "Lihat";
    UiText::continue2 = "Lanjut";
    UiText::next = "Berikut";
    UiText::use = "Pakai";
    UiText::sort = "Sortir";
    UiText::yes = "Ya";
    UiText::no = "Tidak";
    UiText::exit = "Keluar";
    UiText::chat = "Chat";
    UiText::revenge = "Balas dendam";
    UiText::ok = "OK";
    UiText::retry = "Coba kembali";
    UiText::uncheck = "Uncheck";
    UiText::remember = "Ingat";
    UiText::accept = "Terima";
    UiText::cancel = "Batal";
    UiText::select = "Pilih";
    UiText::enter = "Enter";
    UiText::openLink = "Buka link";
    UiText::doWantToQuit = "Apakah kamu mau berhenti?";
    UiText::newCharacter = "Karakter baru";
    UiText::back = "Kembali";
    UiText::locked = "Terkunci";
    UiText::kill = "Bunuh";
    UiText::killBoss = "Bunuh boss";
    UiText::noLock = "Tidak ada kunci";
    // The currency words are the same as in English, and other texts in this table, such as
    // depositGold and chatOnWorldChannel, use them in that form too. Translating them here alone
    // would give one currency two names.
    UiText::gold = "gold";
    UiText::gem = "gem";
    UiText::ruby = "ruby";
    UiText::pkPointIs = "PK Point kamu adalah";
    UiText::attacks = "menyerangmu";
    UiText::notEnoughKiTo = "Tidak cukup KI";
    UiText::haveReceived = "Kamu menerima";
    // Indonesian needs no plural form after a number: hari serves for "1 hari" and "3 hari" alike,
    // so one field for each unit is enough.
    UiText::month = "bulan";
    UiText::week = "minggu";
    UiText::day = "hari";
    UiText::hour = "jam";
    UiText::second = "detik";
    UiText::minute = "menit";
    UiText::haveLearnt = "Kamu telah mempelajari";
    UiText::rank = "Peringkat";
    // The blanks on both sides belong to the text and keep it apart from whatever is placed next
    // to it. achievementPoint below is written the same way.
    UiText::activePoint = " Active point ";
    UiText::friend_ = "Teman";
    UiText::enemy = "Musuh";
    UiText::noFriend = "Tidak ada teman";
    UiText::worldChat = "World chat";
    UiText::changeFlag = "Ganti bendera";
    UiText::notification = "Pemberitahuan";
    UiText::luckyNumber = "Nomor keberuntungan";
    UiText::option = "Pilihan";
    UiText::high = "Tinggi";
    UiText::medium = "Sedang";
    UiText::low = "Rendah";
    UiText::increaseResolutionStrongDevices = "Naikkan resolusi (device kuat)";
    UiText::decreaseResolutionWeakDevices = "Turunkan resolusi (device lemah)";
    UiText::turnOffServerNotice = "Matikan pemberitahuan Server";
    UiText::turnOnServerNotice = "Hidupkan pemberitahuan Server";
    UiText::bigScreen = "Layar besar";
    UiText::smallScreen = "Layar kecil";
    UiText::doWantToExit = "Apakah kamu ingin keluar untuk merubah ukuran layar?";
    UiText::chest = "Peti";
    UiText::chestList = {"Peti", ""};
    // The hyphen marks a cut inside a word: "Inven-" and "taris" make inventaris. combineList,
    // giveList and receiveList make menggabungkan, memberikan and menerima the same way. Moving a
    // cut means changing both halves together.
    UiText::invenList = {"Inven-", "taris"};
    UiText::combineList = {"mengga-", "bungkan"};
    // Two lines of a single caption, whereas mapList holds three captions. Code written for one
    // list cannot use the other with the same indexes.
    UiText::mapList2 = {"Peta", ""};
    UiText::giveList = {"membe-", "rikan"};
    UiText::receiveList = {"mene-", "rima"};
    UiText::zoneList = {"Zona", ""};
    UiText::zone = "Zona";
    UiText::map = "Peta";
    UiText::receiveItem = "Terima item";
    UiText::item = "Item";
    UiText::give = "Beri";
    UiText::receive = "Terima";
    UiText::receiveAll = "Terima semua";
    UiText::haveNoMapFor = "Tidak ada peta untuk area ini";
    UiText::goToFlashingPoint = "Pergi ke titik berkedip di peta untuk pencarian";
    // Says Bumi for Earth, though raceNameList keeps the English name; Velarian and Kharan are the
    // same in both places. Each of the three notes ends with a break for the text below it.
    UiText::forEarthOnly = "Hanya untuk Bumi\n";
    UiText::forVelarianOnly = "Hanya untuk Velarian\n";
    UiText::forKharanOnly = "Hanya untuk Kharan\n";
    UiText::expire = "Expire";
    UiText::powerRequired = "Power dibutuhkan";
    UiText::power = "Power kamu";
    UiText::used = "Dipakai";
    UiText::place = "tempat";
    UiText::forever = "selamanya";
    UiText::notUpgraded = "Tidak diupgrade";
    UiText::cantUpgrade = "Tidak bisa upgrade";
    UiText::upgrade = "Upgrade";
    UiText::upgrading = "Sedang mengupgrade";
    UiText::addShortCut = "Tambahkan\nShort cut";
    UiText::intoPlace = "di\ntempat";
    UiText::moveToChest = "Pindahkan ke peti";
    UiText::moveToChest2 = "Pindahkan ke peti";
    // The key is literal text, # here and c in pressCToChat. If a key is assigned differently,
    // these hints have to be edited by hand in both tables.
    UiText::pressToChat = "Tekan # untuk chat";
    UiText::pressCToChat = "Tekan c untuk chat";
    UiText::chat2 = "Chat";
    UiText::miss = "Meleset";
    UiText::donate = "Sumbang";
    UiText::receive2 = "Terima";
    UiText::doubleTap = "Tekan dua kali";
    UiText::canHarvest = "Bisa memanen";
    // Leaves a bracket open for text added behind, as in "Tekan Y untuk terima (10)" when "10)"
    // follows. Without that closing part the hint stays incomplete.
    UiText::pressYToAccept = "Tekan Y untuk terima (";
    UiText::pressToAccept = "Tekan # untuk terima (";
    UiText::restartGameToUpdate = "Harap ulangi game";
    UiText::onlineStatus = "Online";
    UiText::offline = "Offline";
    UiText::makeFriend = "Berteman";
    UiText::chatPlayer = "Chat dengan pemain";
    UiText::chatWith = "Chat dengan";
    // The three capsule captions read the same as in English, so switching between the two
    // languages leaves them unchanged.
    UiText::capsuleDonate = "Capsule Donate";
    UiText::personalCapsule = "Personal Capsule";
    UiText::clansCapsule = "Clan's Capsule";
    UiText::giveBean = "Berikan bean";
    UiText::receiveBean = "Terima bean";
    UiText::requestBean = "Minta bean";
    UiText::time = "waktu";
    UiText::received = "Diterima";
    UiText::power2 = "Power";
    UiText::joinDate = "Tanggal bergabung";
    UiText::clanLeader = "Pemimpin Clan";
    UiText::clanColeader = "Wakil pemimpin clan";
    UiText::powerPoints = "Power points";
    UiText::member = "Anggota";
    UiText::memberList = {"Anggota", ""};
    UiText::chatList = {"Chat", "clan"};
    // leaveList, createList and findList2 each split one verb over two lines, without the word
    // clan that English has on its second line: "Menin-" and "ggalkan" give meninggalkan.
    UiText::leaveList = {"Menin-", "ggalkan"};
    UiText::createList = {"Memb-", "uat"};
    UiText::findList2 = {"Mene-", "mukan"};
    // A list of one, like iconList, so code that draws caption pairs has to check the size before
    // it asks for a second line.
    UiText::sloganList = {"Slogan"};
    UiText::iconList = {"Icon"};
    UiText::requestList = {"Permintaan", "kacang"};
    UiText::level2 = "Level";
    UiText::clanBirthday = "Ulang tahun clan";
    UiText::clanList = "Daftar clan";
    UiText::create = "Buat";
    UiText::find = "Cari";
    UiText::leave = "Pergi";
    UiText::notJointClan = "Tidak bergabung dengan clan";
    // Five entries as in English, so the same number of lines is needed. The first three are about
    // the clan, and the part on inviting other players starts at index 3.
    UiText::areOnlyOneList = {
        "Kamulah satu-satunya",
        "anggota klan ini",
        "Seseorang bisa meminta untuk bergabung",
        "Kamu bisa memilih pemain lain",
        "untuk mengundang mereka ke clan",
    };
    UiText::enterClansName = "Masukkan nama clan";
    UiText::clansName = "Nama clan";
    UiText::clanChat = "Chat clan";
    UiText::enterClansNameWant = "Masukkan nama clan yang ingin kamu buat";
    UiText::enterClansSlogan = "Masukkan slogan clan";
    UiText::doWantToJoin = "Apakah kamu ingin bergabung dengan clan?";
    UiText::selectClansIcon = "Pilih icon clan";
    UiText::requestJoin = "Permintaan bergabung ke clan";
    UiText::viewClansMember = "Lihat anggota clan";
    // The break comes at the end, so a split gives the text and an empty second line; orderLeader
    // is built alike.
    UiText::orderColeader = "Memerintah wakil pemimpin\n";
    UiText::orderLeader = "Memerintah pemimpin\n";
    UiText::dismiss = "Bubarkan";
    UiText::kickMember = "Keluarkan anggota";
    UiText::enterClansName2 = "Harap masukkan nama clan";
    UiText::enterClansSlogan2 = "Harap masukkan slogan clan";
    UiText::canNotFindClan = "Tidak bisa menemukan clan";
    // Goes behind a span of time: "3 hari" followed by this word means 3 days ago.
    UiText::ago = "lalu";
    UiText::findingClan = "Mencari clan";
    UiText::trade = "Bertukar";
    UiText::didntLockTransaction = "Tidak mengunci transaksi";
    UiText::transactionIsNotLocked = "Transaksi tidak terkunci";
    UiText::lockedTransaction = "Transaksi terkunci";
    UiText::transactionIsLocked = "Transaksi dikunci";
    UiText::lockTransaction = "Kunci transaksi";
    UiText::waitOpponentToLock = "Menunggu lawan mengunci transaksi";
    // The quoted word has to match the text in done, since it tells the player which button to
    // press. Changing Selesai in one place only would point to a caption that is not on display.
    UiText::pressDone = "Tekan 'Selesai'";
    UiText::throw_ = "Lempar";
    UiText::split = "Bagi";
    UiText::done = "Selesai";
    UiText::opponent = "Lawan";
    UiText::you = "Kamu";
    UiText::lock = "Kunci";
    UiText::transactionAmount = "Jumlah Transaksi";
    UiText::getOut = "Keluar";
    UiText::moveOut = "Tinggalkan";
    UiText::userForDisciple = "User untuk\nmurid";
    UiText::withdrawnGold = "Tarik gold";
    UiText::depositGold = "Deposit gold";
    UiText::transferGold = "Transfer gold";
    UiText::deposit = "Deposit";
    UiText::sale = "Jual";
    UiText::saleMany = "Jual banyak";
    UiText::sellAll = "Jual semua";
    UiText::buy = "Beli";
    UiText::buyMany = "Beli banyak";
    UiText::enterMoneyToTrade = "Masukkan uang untuk bertransaksi";
    UiText::enterMoney = "Masukkan uang";
    UiText::enterWrongAmountTry = "Jumlah salah, harap ulang kembali";
    UiText::notEnoughMoneyTry = "Uang tidak cukup, harap ulang kembali";
    UiText::enterQuantityWantTo = "Masukkan jumlah yang hendak ditukarkan";
    UiText::enterQuantity = "Masukkan jumlah";
    UiText::enterWrongQuantityTry = "Jumlah salah, harap ulang kembali";
    UiText::alreadyHaveThisItem = "Kamu telah memiliki item ini";
    UiText::unlockBeforeTradeThis = "Harap diunlock sebelum bertukar item ini";
    UiText::base = "Dasar";
    UiText::need = "butuh";
    UiText::need2 = "Butuh";
    UiText::free = "Bebas";
    // Gratis means at no cost, while free above says Bebas, which means unrestricted. The words
    // are not synonyms, so neither field can stand in for the other.
    UiText::freeLine1 = "Gratis";
    UiText::freeLine2 = "";
    UiText::chooseItem = "Pilih item";
    UiText::anyItem = "Acak";
    UiText::hello = "Halo!";
    UiText::whatDoWantTo = "Apa yang ingin kamu beli?";
    UiText::whatDoWantTo2 = "Apa yang ingin kamu pelajari?";
    UiText::areSureWantTo = "Apakah kamu yakin ingin bertukar dengan item ini?";
    UiText::learnWith = "Belajar dengan";
    UiText::buyWith = "Beli dengan";
    UiText::canNotPerformThis = "Kamu tidak bisa melakukan ini saat mati";
    UiText::useForCombine = "Gunakan untuk kombinasi";
    UiText::useForTrade = "Gunakan untuk bertukar";
    UiText::dontHaveEnoughGem = "Tidak cukup gem untuk chat di world channel";
    // The figure of 5 gem is repeated from the English text, not taken from a shared value, so a
    // new price has to be written in both tables.
    UiText::chatOnWorldChannel = "Chat di world channel (5 gem)";
    UiText::wantToTradeWith = "ingin bertukar dengan kamu, terima?";
    UiText::haveJustUpgrade = "Kamu baru saja mengupgrade";
    UiText::to = "ke";
    UiText::potentialPts = "potential pts";
    UiText::potentialPoints = "Potential points";
    UiText::achievementPoint = " Achievement point ";
    UiText::increase = "bertambah";
    UiText::increase2 = "Bertambah";
    UiText::onlyHave = "Kamu hanya memiliki";
    UiText::potentialPtsLetsPractice = "potential points. Mari latihan lagi untuk mendapatkannya.";
    UiText::doWantToUse = "Apakah kamu ingin menggunakan";
    UiText::potentialPtsToAdd = "potential pts untuk ditambahkan";
    UiText::forHp = "untuk HP?";
    UiText::forKi = "untuk KI?";
    UiText::forAttack = "untuk serangan?";
    UiText::forArmor = "untuk armor?";
    UiText::forCritical = "untuk critical?";
    UiText::whenHave = "Saat kamu punya";
    UiText::potentialPointsCanUpgrade = "potential points, kamu bisa meng-upgrade dengan gratis";
    UiText::besideThatCanBuy = "Disamping itu kamu bisa membeli resep di Uron untuk belajar dengan cepat";
    UiText::hp = "HP";
    UiText::ki = "KI";
    UiText::attack2 = "Serang";
    UiText::armor = "Armor";
    UiText::vitality = "Vitality";
    UiText::critical = "Critical";
    UiText::level3 = "Level";
    UiText::kiConsume = "Pemakaian KI:";
    UiText::speed = "Speed (alternatively, Kecepatan)";
    UiText::millisecond = "milidetik";
    UiText::maximumLevelReached = "Level maksimum tercapai";
    UiText::nextLevelRequired = "Level berikut dibutuhkan";
    UiText::potential = "potential";
    UiText::notLearnt = "Belum dipelajari";
    UiText::require = "Butuh";
    UiText::learn = "Belajar";
    // The amounts 20, 20 and 1 in these three fields are typed into the text and equal those in
    // English. If a gain changes, six literals in the two tables have to follow.
    UiText::toGain20Hp = "untuk mendapatkan 20 HP";
    UiText::toGain20Mp = "untuk mendapatkan 20 MP";
    UiText::toGain1Power = "untuk mendapatkan 1 power point";
    // No distributor check here: after an English load for distributor 7, Ember, Flint and Cinder
    // in row 0 give way to Aren, Brio and Cato. The three by three shape is the same in both
    // tables, so a stored pair of indexes stays in range after a language switch.
    UiText::hairStyleNames = {
        {"Aren", "Brio", "Cato"},
        {"Velo", "Vani", "Vesk"},
        {"Khor", "Kali", "Krun"},
    };
    UiText::hpAndKiAre = "HP dan KI penuh, tidak perlu menggunakan bean";
    UiText::questPlace = "Tempat quest";
    UiText::dontHaveQuest = "Kamu tidak memiliki quest.";
    UiText::completeReward = "Hadiah karena selesai";
    UiText::achievementQuest = "Quest achievement";
    UiText::equipment = "Perlengkapan";
    UiText::whatDoWantTo3 = "Apa yang ingin kamu lakukan";
    UiText::select2 = "Pilih";
    UiText::select3 = "Pilih";
    UiText::selectDestination = "Pilih tujuanmu";
    UiText::selectToDisableWorld = "OK untuk menonaktifkan Dunia Saluran";
    UiText::selectToEnableWorld = "OK untuk menyalakan world channel";
    UiText::playGame = "Main game";
    UiText::noEnemy = "Tidak ada musuh";
    UiText::consign = "Serahkan";
    UiText::consignByGold = "Serahkan dengan\ngold";
    UiText::consignByGem = "Beri dengan gem";
    UiText::consignByGold2 = "Beri dengan gold";
    UiText::consignByGem2 = "Serahkan dengan\ngem";
    UiText::cancelConsign = "Batal\nmenyerahkan";
    UiText::getMoney = "Ambil\nuang";
    UiText::selling = "Menjual";
    UiText::sold = "Terjual";
    UiText::quaintly = "Tidak lazim";
    UiText::upTop = "Ke atas";
    UiText::page = "Halaman";
    UiText::holdDownToGet = "Tekan bawah untuk mendapatkan lebih banyak";
    UiText::holdUpToGet = "Tekan atas untuk mendapatkan lebih banyak";
    UiText::noItemsToBuy = "Tidak ada item untuk dibeli";
    // The same text as buyMoreGems in another field, where English has Recharge. Editing one
    // caption leaves the other unchanged.
    UiText::recharge = "Beli lebih gems";
    UiText::mustFinishMissionFind = "Kamu harus menyelesaikan misi mencari Lumora bintang 6 untuk recharge";
    UiText::willLostAccountForever = "Kamu akan kehilangan account kamu selamanya jika kamu berganti ke account yang lain. Apakah kamu setuju?";
    UiText::enterNumberPhoneOr = "Harap masukkan nomor HP atau email, kemudian masukkan password untuk membuat account baru";
    UiText::remain = "Sisa";
    UiText::speedUp = "Naikkan kecepatan";
    UiText::doWantGoTo = "Apakah kamu ingin ke masa depan dengan 1 gem?";
    UiText::notHaveAccount = "Tidak memiliki account";
    UiText::downloadDataToPlay = "Harap download data untuk main";
    UiText::cancel2 = "Batal";
    UiText::download = "Download";
    UiText::clearData = "Hapus data";
    // Tells the player to delete the data first and then download it again; the second step is
    // needed before the game can be played, so the text must keep both.
    UiText::whenGameHaveData = "Kamu harus manghapus data ketika data game error. Setelah selesai manghapus, kamu harus download data lagi untuk bermain.";
    UiText::newGame = "Game baru";
    UiText::playAcc = "Account bermain";
    UiText::enterCompleteInformation = "Masukkan informasi lengkap";
    UiText::notRegisterYet = "Tidak mendaftar belum";
    // receiveGem and fusionDance hold the English wording, so these two captions look the same
    // after either load.
    UiText::receiveGem = "Receive gem";
    UiText::fusionDance = "Fusion dance";
    // Names two lasting effects before the player agrees: the disciple is lost, and its power is
    // added to the player's potential. Keep both in the text, since fusionDanceForever does not
    // mention them.
    UiText::areSureFusionForever = "Apakah kamu yakin fusion selamanya dengan muridmu? Kamu akan kehilangan muridmu, dan semua power muridmu kan ditambahkan ke potensial anda";
    UiText::fusionDanceForever = "Fusion selama-lamanya";
    // With English loaded first, congratulationsHaveWonLucky still reads "Congratulations, you
    // have won lucky number" after this load. An assignment for it would fit here, where the
    // English table has its own.
    UiText::goTo = "bergeser ke";
    UiText::areSureWantTo2 = "Yakin ingin memilih barang ini ?";
}
