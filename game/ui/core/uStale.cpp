#include "game/ui/core/uStale.h"

#include <map>

#include "platform/cp1250.h"

namespace zarna {
namespace {

struct BuiltInText {
    int Index;
    const char* Utf8;
};

constexpr BuiltInText kMessageTexts[] = {
    {msg::kButtonPlay, "&Zagraj"},
    {msg::kButtonCancel, "&Anuluj"},
    {msg::kPlaySuspended, "Rozgrywka wstrzymana"},
    {msg::kPlayHintText, "Proponuję zagrać %1 %2"},
    {msg::kButtonYes, "&TAK"},
    {msg::kButtonNo, "&NIE"},
    {msg::kConventionChangeTitle, "Zmiana konwencji licytacji"},
    {msg::kConventionChangeRestart, "Nastąpi wznowienie licytacji. Czy kontynuować ?"},
    {msg::kConventionChangeNextAuction, "Zmiana zostanie uwzględniona przy następnej licytacji."},
    {msg::kButtonContinue, "Ko&ntynuj"},
    {msg::kScoreWe, "Wy"},
    {msg::kScoreThey, "B"},
    {msg::kScoreOvertricks, "Za nadróbki"},
    {msg::kScoreUndertricks, "Za wpadki"},
    {msg::kScoreFailedDouble, "Za nieudaną kontrę"},
    {msg::kScoreRubber, "Za robra"},
    {msg::kScoreSmallSlam, "Za szlemika"},
    {msg::kScoreGrandSlam, "Za szlema"},
    {msg::kScoreSmallHonours, "Za małą koronkę"},
    {msg::kScoreLargeHonours, "Za dużą koronkę"},
    {msg::kButtonOk, "&OK"},
    {msg::kButtonEndRubber, "&Koniec robra"},
    {msg::kScoreTotal, "Razem"},
    {msg::kButtonNextDeal, "&Kolejne rozdanie"},
    {msg::kNextDealTitle, "Kolejne rozdanie"},
    {msg::kGameInProgressTitle, "Gra w toku"},
    {msg::kSaveGameQuestion, "Czy chcesz zapisać stan gry ?"},
    {msg::kExitTitle, "Wyjście z gry"},
    {msg::kExitQuestion, "Czy na pewno chcesz zakończyć Zididi ?"},
    {msg::kMenuLeaveNetworkGame, "&Wyjdź z gry"},
    {msg::kMenuNetworkConnection, "Połączenie &sieciowe"},
    {msg::kBidHintTitle, "Podpowiedź licytacji"},
    {msg::kBidHintText, "Proponuję zalicytować %1 %2"},
    {msg::kButtonBid, "&Zalicytuj"},
    {msg::kPrintTitle, "Drukowanie kart"},
    {msg::kPrintPlayerCards, "Wydrukowane zostaną karty gracza %1"},
    {msg::kPrintInColourQuestion, "Używać kolorów do drukowania ?"},
    {msg::kPrintDocumentTitle, "Zarna - karty"},
    {msg::kPrintFailed, "Błąd podczas drukowania !!!. Gra odbędzie się w trybie drugim."},
    {msg::kPrintCardsOf, "Karty gracza %1"},
    {msg::kFileReadError, "Błąd odczytu pliku "},
    {msg::kGameAbortedTitle, "Gra przerwana"},
    {msg::kNetworkGameClosed, "Gra sieciowa została zamknięta"},
    {msg::kMenuAutoPlay, "Rozegraj automatycznie"},
    {msg::kSharedComputerTitle, "Gra kilku graczy na jednym komputerze"},
    {msg::kSharedComputerIntro, "Istnieje możliwość gry na dwa sposoby"},
    {msg::kSharedComputerPrinted, "1. Zostaną wydrukowane karty poszczególnych graczy"},
    {msg::kSharedComputerTurns, "2. Gracze będą zmieniać się przy komputerze"},
    {msg::kSharedComputerQuestion, "Którego sposobu użyć ?"},
    {msg::kButtonFirst, "&Pierwszego"},
    {msg::kButtonSecond, "&Drugiego"},
    {msg::kNoPrinter, "Brak zainstalowanej drukarki !!!. Gra odbędzie się w trybie drugim."},
    {msg::kCannotWriteFile, "Nie mogę zapisać do pliku"},
    {msg::kAbandonTitle, "Przerywanie gry"},
    {msg::kAbandonQuestion, "Czy na pewno przerwać grę ?"},
    {msg::kMenuPlayHint, "Co &zagrać"},
    {msg::kButtonStart, "&Rozpocznij"},
    {msg::kMenuBidHint, "Co &zalicytować"},
    {msg::kContractText, "Kontrakt : %1 %2 %3"},
    {msg::kContractTitle, "Kontrakt"},
    {msg::kContractBidBy, "wylicytowany przez %1"},
    {msg::kDummyIs, "Dziadkiem jest gracz %1"},
    {msg::kOpeningLeadBy, "Rozgrywkę rozpoczyna gracz %1"},
    {msg::kAuctionEndTitle, "Koniec licytacji"},
    {msg::kDummyIsHuman, "Dziadkiem jest człowiek"},
    {msg::kPlayForComputerQuestion, "Czy chcesz rozgrywać za komputer ?"},
    {msg::kDummyPlayedBy, "Zagrywać będzie dziadkiem gracz %1"},
    {msg::kPlayedBy, "Zagrywać będzie gracz %1"},
    {msg::kChangeSeatsAtComputer, "Zmieńcie się przy komputerze"},
    {msg::kMenuStopAutoPlay, "Przerwij rozgrywanie automatyczne"},
    {msg::kPlayersPrefix, "Gracze "},
    {msg::kPlayersBid, "Gracze %1 wylicytowali %2 %3 %4"},
    {msg::kPlayEndTitle, "Koniec rozgrywki"},
    {msg::kTricksTaken, "Wzięli %1 lew/ę/y"},
    {msg::kPlayersScored, "Gracze %1 zdobyli %2 punktów"},
    {msg::kPointsSuffix, " punktów"},
    {msg::kBidBy, "Licytować będzie gracz %1"},
    {msg::kAuctionTitle, "Licytacja"},
    {msg::kAllPassed, "Wszyscy gracze spasowali"},
    {msg::kClaimTitle, "Biore resztę"},
    {msg::kClaimRefused, "Nie zgadzam się na wzięcie pozostałych lew"},
    {msg::kFileMissing, "Brak pliku "},
    {msg::kNoNetworkInfo, "Brak informacji o sieci na komputerze"},
    {msg::kServerStartFailed, "Próba uruchomienia serwera nie udała się"},
    {msg::kCannotConnectToServer, "Nie mogę podłączyć się do serwera"},
    {msg::kServerGames, "Gry na serwerze "},
    {msg::kLocalPlayerNetworkFailed, "Nie mogę nawiązać połączeń sieciowych dla gracza lokalnego"},
    {msg::kGames, "Gry"},
    {msg::kPlayerCount, "Ile"},
    {msg::kMaxPlayers, "Max"},
    {msg::kServerConnectionError, "Błąd połączenia z serwerem"},
    {msg::kCloseNetworkGameTitle, "Wyłączenie gry sieciowej"},
    {msg::kCloseNetworkGameQuestion, "Czy na pewno chcesz wyłączyć grę?"},
    {msg::kLeaveNetworkGameTitle, "Opuszczenie gry sieciowej"},
    {msg::kLeaveNetworkGameQuestion, "Czy na pewno chcesz opuścić grę?"},
    {msg::kNetworkSuspended, "Połączenie sieciowe zawieszone"},
    {msg::kBadMaxPlayers, "Błędna maksymalna ilość graczy (od 2 do 50)"},
    {msg::kCannotConnectLocalPlayer, "Nie mogę podłączyć gracza lokalnego"},
    {msg::kPlayHintTitle, "Podpowiedź rozgrywki"},
    {msg::kTooManyLocalPlayers, "Za dużo graczy lokalnych, aby grać po sieci"},
    {msg::kComputerNick, "PC"},
    {msg::kClickToCollect, "Kliknij !"},
    {msg::kSeatS, "S"},
    {msg::kSeatW, "W"},
    {msg::kSeatN, "N"},
    {msg::kSeatE, "E"},
    {msg::kSideSN, "SN"},
    {msg::kSideWE, "WE"},
    {msg::kCallPass, "PASS"},
    {msg::kCallDouble, "DBL"},
    {msg::kCallRedouble, "RDBL"},
    {msg::kMenuAutoBidOff, ""},
    {msg::kMenuAutoBidOn, ""},
    {msg::kBidBoxPass, ""},
    {msg::kBidBoxNoTrump, ""},
    {msg::kBidBoxDouble, ""},
    {msg::kBidBoxRedouble, ""},
    {msg::kTricksSuffix, " lew"},
};

constexpr BuiltInText kOwnTexts[] = {
    {msg::kEngineTitle, "Silnik rozgrywki"},
    {msg::kEngineMissing,
     "Nie można wczytać silnika rozgrywki (%1). Komputer nie zagra żadnej karty, dopóki w folderze "
     "programu nie będzie biblioteki liblewomat.so."},
    {msg::kEngineRefused, "Komputer nie może zagrać karty: brak silnika rozgrywki."},
    {msg::kDamagedFileTitle, "Uszkodzony plik"},
    {msg::kDamagedFile, "Plik %1 jest uszkodzony (%2). Obowiązują ustawienia domyślne."},
    {msg::kDamagedFileKept,
     "Plik %1 jest uszkodzony (%2). Zachowano go pod nazwą %3; obowiązują ustawienia domyślne."},
    {msg::kLanguageLinesSkipped, "W pliku %1 pominięto błędne wiersze: %2."},
    {msg::kProblemEndsEarly, "plik kończy się przedwcześnie"},
    {msg::kProblemTrailingBytes, "nadmiarowe dane za bajtem %1"},
    {msg::kProblemBadByte, "niedozwolona wartość w bajcie %1"},
    {msg::kProblemNotANumber, "wiersz %1 nie zaczyna się od liczby"},
    {msg::kProblemOutOfRange, "wartość spoza zakresu w wierszu %1"},
    {msg::kProblemTextTooLong, "za długi tekst w wierszu %1"},
    {msg::kProblemEmptyName, "pusta nazwa w wierszu %1"},
    {msg::kRefusalTitle, "Niedozwolony ruch"},
    {msg::kCallRefused, "Odrzucono odzywkę %1 gracza %2: %3."},
    {msg::kCardRefused, "Odrzucono kartę %1 gracza %2: %3."},
    {msg::kReasonNotACall, "nie ma takiej odzywki"},
    {msg::kReasonBidTooLow, "odzywka musi być wyższa od ostatniej"},
    {msg::kReasonDoubleRefused, "kontra jest teraz niedozwolona"},
    {msg::kReasonRedoubleRefused, "rekontra jest teraz niedozwolona"},
    {msg::kReasonAuctionOver, "licytacja nie trwa"},
    {msg::kReasonNotOnTurn, "teraz nie jego kolej"},
    {msg::kReasonNotACard, "nie ma takiej karty"},
    {msg::kReasonTrickFull, "lewa jest już pełna"},
    {msg::kReasonMustFollowSuit, "trzeba dołożyć do koloru wyjścia"},
    {msg::kReasonNotInHand, "gracz nie ma tej karty"},
    {msg::kReasonNoPlay, "rozgrywka nie trwa"},
    {msg::kComputerFailed, "Komputer nie może podjąć decyzji za gracza %1: %2"},
    {msg::kGameCannotResume, "Tej gry nie można kontynuować: %1."},
    {msg::kReasonCardsRepeat, "karty się powtarzają"},
    {msg::kReasonCardsMissing, "brakuje kart"},
    {msg::kReasonIllegalAuction, "licytacja zawiera niedozwoloną odzywkę"},
    {msg::kReasonInconsistentPlay, "stan rozgrywki jest niespójny"},
    {msg::kSavedGameRefused, "Nie można wczytać gry z pliku %1: %2."},
    {msg::kReasonFileLength, "długość pliku nie odpowiada zapisanej grze"},
    {msg::kReasonGameStateDamaged, "niedozwolona wartość w zapisie stanu gry"},
    {msg::kReasonDealDamaged, "błędny zapis rozegranego rozdania %1"},
    {msg::kReasonCurrentDealDamaged, "zapis bieżącego rozdania nie zgadza się ze stanem gry"},
    {msg::kReasonConventions, "niedozwolone ustawienia konwencji"},
    {msg::kReasonSeats, "przy stole siedzą gracze innego komputera"},
    {msg::kGameFileNameUnfit, "Nie mogę zapisać gry pod nazwą %1: nazwa ma więcej niż 255 znaków albo znaki spoza strony kodowej gry."},
    {msg::kClaimNeedsEngine, "Nie można sprawdzić, czy reszta lew należy do was: brak silnika rozgrywki."},
    {msg::kDealBadCharacter, "Znak „%1” na pozycji %2 nie oznacza karty."},
    {msg::kDealWrongCount, "Podano kart: %1, a potrzeba 13."},
    {msg::kHelpPageFailed, "Nie można otworzyć strony pomocy %1."},
};

constexpr const char* kBuiltInCallNames[] = {"Trefl", "Karo", "Kier", "Pik", "NT", "DBL", "RDBL", "Pass"};
constexpr const char* kBuiltInSeatLetters[] = {"S", "W", "N", "E"};
constexpr const char* kBuiltInRankNames[] = {"2", "3",  "4", "5", "6", "7", "8",
                                             "9", "10", "J", "Q", "K", "A"};

// Language-table entries copied into the tables besides the message texts.
constexpr int kCallNameEntries[] = {87, 88, 89, 90, 236, 238, 239, 237};
constexpr int kSeatLetterEntries[] = {218, 219, 220, 221};
constexpr int kRankNameEntries[] = {231, 230, 229, 228};  // jack, queen, king, ace
constexpr int kFirstReplaceableRank = 9;                  // jack
constexpr int kNoTrumpEntry = 236;

struct Store {
    std::map<int, std::string> Messages;
    std::array<std::string, 8> CallNames;
    std::array<std::string, 4> SeatLetters;
    std::array<std::string, 13> RankNames;
    std::string NoTrumpSymbol;
};

Store BuiltInStore() {
    Store store;
    for (const BuiltInText& text : kMessageTexts) store.Messages[text.Index] = Utf8ToCp1250(text.Utf8);
    for (const BuiltInText& text : kOwnTexts) store.Messages[text.Index] = Utf8ToCp1250(text.Utf8);
    for (size_t i = 0; i < store.CallNames.size(); ++i) store.CallNames[i] = kBuiltInCallNames[i];
    for (size_t i = 0; i < store.SeatLetters.size(); ++i) store.SeatLetters[i] = kBuiltInSeatLetters[i];
    for (size_t i = 0; i < store.RankNames.size(); ++i) store.RankNames[i] = kBuiltInRankNames[i];
    store.NoTrumpSymbol = "NT";
    return store;
}

Store& Texts() {
    static Store store = BuiltInStore();
    return store;
}

bool IsOwnText(int index) {
    for (const BuiltInText& own : kOwnTexts)
        if (own.Index == index) return true;
    return false;
}

}  // namespace

const std::string& MessageText(int index) {
    static const std::string empty;
    auto it = Texts().Messages.find(index);
    return it == Texts().Messages.end() ? empty : it->second;
}

bool IsMessageText(int index) { return Texts().Messages.count(index) != 0; }

void AssignBuiltInMessageTexts() { Texts() = BuiltInStore(); }

void CopyMessageTexts(const LanguageTable& table) {
    Store& store = Texts();
    for (auto& [index, text] : store.Messages) {
        if (table.Defined(index) || !IsOwnText(index)) text = table.Text(index);
    }
    for (size_t i = 0; i < store.CallNames.size(); ++i) store.CallNames[i] = table.Text(kCallNameEntries[i]);
    for (size_t i = 0; i < store.SeatLetters.size(); ++i)
        store.SeatLetters[i] = table.Text(kSeatLetterEntries[i]);
    for (size_t i = 0; i < std::size(kRankNameEntries); ++i)
        store.RankNames[kFirstReplaceableRank + i] = table.Text(kRankNameEntries[i]);
    store.NoTrumpSymbol = table.Text(kNoTrumpEntry);
}

const std::array<std::string, 8>& CallNames() { return Texts().CallNames; }
const std::array<std::string, 4>& SeatLetters() { return Texts().SeatLetters; }
const std::array<std::string, 13>& RankNames() { return Texts().RankNames; }
const std::string& NoTrumpSymbol() { return Texts().NoTrumpSymbol; }

}  // namespace zarna
