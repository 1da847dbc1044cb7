#include "game/logic/records_codec.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/logic/tests/test_records.h"

namespace zarna {
namespace {

using test::Auction;
using test::Card;
using test::Cards;

uint32_t U32At(const std::vector<uint8_t>& bytes, size_t offset) {
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           uint32_t(bytes[offset + 3]) << 24;
}

SeatRecord SampleSeat(SeatIndex seat) {
    SeatRecord record;
    record.Kind = PlayerKind(seat);  // every kind once
    record.Level = 3;
    record.Seat = seat;
    record.PersonId = -1000 - seat;
    record.ScreenPos = uint8_t(seat + 1);
    record.Hand = Cards("AS KH 10D 2C");
    record.Hand.Cards[40] = {9, 99, 7};  // stale data behind the count travels as it is
    return record;
}

TrickRecord SampleTrick(SeatIndex leader, SeatIndex winner) {
    TrickRecord trick;
    trick.Cards = {Card("2S", 1), Card("KS", 1), Card("9S", 1), Card("AS", 1)};
    trick.Leader = leader;
    trick.Winner = winner;
    return trick;
}

GameState SampleGame() {
    GameState game;
    for (SeatIndex seat : {kSouth, kWest, kNorth, kEast}) game.Seats[seat] = SampleSeat(seat);
    for (size_t i = 0; i < ConventionBlock::kSize; ++i) game.Conventions.Bytes[i] = uint8_t(i + 1);
    game.AuctionActive = false;
    game.PlayActive = true;
    game.Auction = Auction("1S 2H 4S P P X P P P");
    game.Auction.Calls[0].Explanation = "12-21 PC, 5+ pik\xF3w";
    AppendTrick(SampleTrick(kWest, kEast), game.Tricks);
    AppendTrick(SampleTrick(kEast, kSouth), game.Tricks);
    game.Trump = kSpades;
    game.ContractLevel = 4;
    game.BottomSeat = kNorth;
    game.DealerPending = true;
    game.SharedScreen = true;
    game.HandsPrinted = true;
    game.ContractDoubled = true;
    game.GameFileName = "/home/gracz/rozdanie \xB3\xF3\xBF.ZAR";
    game.CurrentTrick.Cards[kNorth] = Card("QD", 1);
    game.CurrentTrick.Cards[kWest] = {5, 77, 0};  // not present: anything may lie there
    game.CurrentTrick.Leader = kNorth;
    return game;
}

DealRecord SampleDeal() {
    GameState game = SampleGame();
    game.Dealer = kSouth;
    DealRecord record = SnapshotDeal(game);
    record.ScoreNS = {1, 2, 3, 4, 5, 6, 7, 8};
    record.ScoreWE = {-1, -2, -3, -4, -5, -6, -7, -8};
    record.ContractTextNS = "4 Pik";
    record.BelowNS = 120;
    record.ContractTextWE = "";
    record.BelowWE = -7;
    return record;
}

template <class Record>
std::string DecodeError(const std::vector<uint8_t>& bytes) {
    std::string error;
    return DecodeRecord<Record>(bytes, &error) ? "" : error;
}

TEST(RecordsCodec, EveryLayoutHasItsSize) {
    EXPECT_EQ(EncodeRecord(CardList{}).size(), kCardListSize);
    EXPECT_EQ(EncodeRecord(BidRecord{}).size(), kBidRecordSize);
    EXPECT_EQ(EncodeRecord(BidList{}).size(), kBidListSize);
    EXPECT_EQ(EncodeRecord(TrickRecord{}).size(), kTrickRecordSize);
    EXPECT_EQ(EncodeRecord(TrickList{}).size(), kTrickListSize);
    EXPECT_EQ(EncodeRecord(SeatRecord{}).size(), kSeatRecordSize);
    EXPECT_EQ(EncodeRecord(GameState{}).size(), kGameStateSize);
    EXPECT_EQ(EncodeRecord(DealRecord{}).size(), kDealRecordSize);
    EXPECT_EQ(EncodeRecord(SampleGame()).size(), kGameStateSize);
    EXPECT_EQ(EncodeRecord(SampleDeal()).size(), kDealRecordSize);
}

TEST(RecordsCodec, AFreshGameStateIsAllZero) {
    const std::vector<uint8_t> bytes = EncodeRecord(GameState{});
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), std::ptrdiff_t(bytes.size()));
}

TEST(RecordsCodec, SmallRecordsPutTheirFieldsAtTheirOffsets) {
    const std::vector<uint8_t> seat = EncodeRecord(SampleSeat(kNorth));
    EXPECT_EQ(seat[0], 2);       // kind
    EXPECT_EQ(seat[1], 3);       // level
    EXPECT_EQ(seat[2], kNorth);  // seat
    EXPECT_EQ(int32_t(U32At(seat, 4)), -1002);
    EXPECT_EQ(seat[8], 3);         // screen position
    EXPECT_EQ(seat[10], kSpades);  // first card: the ace of spades
    EXPECT_EQ(seat[11], kAce);
    EXPECT_EQ(seat[166], 4);  // hand count

    const std::vector<uint8_t> call = EncodeRecord(BidRecord{3, kNoTrump, "abc"});
    EXPECT_EQ(std::vector<uint8_t>(call.begin(), call.begin() + 7),
              (std::vector<uint8_t>{3, 4, 3, 'a', 'b', 'c', 0}));
    const std::vector<uint8_t> trick = EncodeRecord(SampleTrick(kWest, kEast));
    EXPECT_EQ(trick[3], kSpades);  // W's column
    EXPECT_EQ(trick[4], kKing);
    EXPECT_EQ(trick[12], kWest);
    EXPECT_EQ(trick[13], kEast);
}

TEST(RecordsCodec, GameStatePutsItsFieldsAtTheirOffsets) {
    GameState game = SampleGame();
    game.Dealer = kWest;
    game.Dummy = std::nullopt;
    const std::vector<uint8_t> bytes = EncodeRecord(game);

    // The seat records lie in the order S, N, W, E.
    EXPECT_EQ(int32_t(U32At(bytes, 4)), -1000);
    EXPECT_EQ(int32_t(U32At(bytes, 352 + 4)), -1002);
    EXPECT_EQ(int32_t(U32At(bytes, 704 + 4)), -1001);
    EXPECT_EQ(int32_t(U32At(bytes, 1056 + 4)), -1003);
    EXPECT_EQ(bytes[1408], 1);  // conventions
    EXPECT_EQ(bytes[1440], 33);
    EXPECT_NE(U32At(bytes, 1444), U32At(bytes, 1448));  // a dealer, no dummy
    EXPECT_EQ(bytes[1461], 1);                          // play flag
    EXPECT_EQ(bytes[1462], 1);                          // first call: 1 spade
    EXPECT_EQ(bytes[1463], kSpades);
    EXPECT_EQ(bytes[30662], 9);           // call count
    EXPECT_EQ(bytes[30663 + 12], kWest);  // first trick's leader
    EXPECT_EQ(bytes[30845], 2);           // trick count
    EXPECT_EQ(bytes[30847], kSpades);     // trump
    EXPECT_EQ(bytes[30848], 4);           // contract level
    EXPECT_EQ(bytes[30849], kNorth);      // bottom seat
    EXPECT_EQ(bytes[30851], 1);
    EXPECT_EQ(bytes[30853], 1);
    EXPECT_EQ(bytes[30860], 1);  // doubled
    EXPECT_EQ(bytes[30861], 0);  // not redoubled
    EXPECT_EQ(bytes[30862], game.GameFileName.size());
    EXPECT_EQ(bytes[30863], '/');
    EXPECT_EQ(bytes[31124], kDiamonds);  // N's card on the table
    EXPECT_EQ(bytes[31126], 1);          // present
    EXPECT_EQ(bytes[31130], kNorth);     // leader
}

TEST(RecordsCodec, DealRecordPutsItsFieldsAtTheirOffsets) {
    const DealRecord record = SampleDeal();
    const std::vector<uint8_t> bytes = EncodeRecord(record);
    EXPECT_EQ(bytes[29200], 9);               // call count
    EXPECT_EQ(bytes[29383], 2);               // trick count
    EXPECT_EQ(bytes[29384 + 10], kSpades);    // S's first played card
    EXPECT_EQ(bytes[29384 + 166], 2);         // S played two cards
    EXPECT_EQ(bytes[29736 + 10 + 1], kKing);  // W's first played card
    EXPECT_EQ(bytes[30792], kSouth);          // dealer
    EXPECT_EQ(bytes[30794], kSpades);
    EXPECT_EQ(bytes[30795], 4);
    EXPECT_EQ(bytes[30799], 1);          // doubled
    EXPECT_EQ(U32At(bytes, 30804), 0u);  // the link
    EXPECT_EQ(U32At(bytes, 30808), 1u);
    EXPECT_EQ(int32_t(U32At(bytes, 30840 + 28)), -8);
    EXPECT_EQ(bytes[30872], 5);  // "4 Pik"
    EXPECT_EQ(bytes[30873], '4');
    EXPECT_EQ(U32At(bytes, 30884), 120u);
    EXPECT_EQ(bytes[30888], 0);
    EXPECT_EQ(int32_t(U32At(bytes, 30900)), -7);
}

TEST(RecordsCodec, RecordsComeBackAsTheyWereWritten) {
    const GameState game = SampleGame();  // its seat references are empty: they are not read back
    EXPECT_EQ(DecodeRecord<GameState>(EncodeRecord(game)), game);
    const DealRecord deal = SampleDeal();
    EXPECT_EQ(DecodeRecord<DealRecord>(EncodeRecord(deal)), deal);
    const SeatRecord seat = SampleSeat(kEast);
    EXPECT_EQ(DecodeRecord<SeatRecord>(EncodeRecord(seat)), seat);
    const BidRecord call{0, kRedouble, std::string(70, 'x')};
    EXPECT_EQ(DecodeRecord<BidRecord>(EncodeRecord(call)), call);
}

TEST(RecordsCodec, SeatReferencesAreWrittenButNotReadBack) {
    GameState game = SampleGame();
    game.Dealer = kEast;
    game.ToMove = kSouth;
    const std::optional<GameState> read = DecodeRecord<GameState>(EncodeRecord(game));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Dealer, std::nullopt);
    EXPECT_EQ(read->ToMove, std::nullopt);
}

TEST(RecordsCodec, AnExplanationIsCutToSeventyCharacters) {
    const std::optional<BidRecord> read =
        DecodeRecord<BidRecord>(EncodeRecord(BidRecord{1, kClubs, std::string(80, 'y')}));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Explanation, std::string(70, 'y'));
}

struct Damage {
    const char* name;
    std::function<std::string(const std::vector<uint8_t>&)> decode;
    std::vector<uint8_t> bytes;
    size_t offset;
    uint8_t value;
};

TEST(RecordsCodec, RefusesWhatTheGameCouldNotHold) {
    const auto hand = EncodeRecord(Cards("AS KH"));
    const auto call = EncodeRecord(BidRecord{1, kHearts, "x"});
    const auto auction = EncodeRecord(Auction("1H P P P"));
    const auto trick = EncodeRecord(SampleTrick(kSouth, kNorth));
    const auto tricks = EncodeRecord(SampleGame().Tricks);
    const auto seat = EncodeRecord(SampleSeat(kSouth));
    const auto game = EncodeRecord(SampleGame());
    const auto deal = EncodeRecord(SampleDeal());
    const Damage cases[] = {
        {"card count above 52", DecodeError<CardList>, hand, 156, 53},
        {"card suit out of range", DecodeError<CardList>, hand, 0, 4},
        {"card rank out of range", DecodeError<CardList>, hand, 4, 13},
        {"call strain out of range", DecodeError<BidRecord>, call, 1, 8},
        {"call level out of range", DecodeError<BidRecord>, call, 0, 9},
        {"explanation longer than 70", DecodeError<BidRecord>, call, 2, 71},
        {"auction over 100 calls", DecodeError<BidList>, auction, 29200, 101},
        {"call in an auction out of range", DecodeError<BidList>, auction, 73 + 1, 9},
        {"trick leader out of range", DecodeError<TrickRecord>, trick, 12, 4},
        {"present card out of range", DecodeError<TrickRecord>, trick, 6, 4},
        {"trick count above 13", DecodeError<TrickList>, tricks, 182, 14},
        {"completed trick card out of range", DecodeError<TrickList>, tricks, 14 + 1, 200},
        {"player kind out of range", DecodeError<SeatRecord>, seat, 0, 4},
        {"seat out of range", DecodeError<SeatRecord>, seat, 2, 4},
        {"screen position out of range", DecodeError<SeatRecord>, seat, 8, 5},
        {"hand count above 52", DecodeError<SeatRecord>, seat, 166, 60},
        {"a seat record of W damaged", DecodeError<GameState>, game, 704, 7},
        {"a flag neither 0 nor 1", DecodeError<GameState>, game, 1460, 2},
        {"auction count in the game over 100", DecodeError<GameState>, game, 30662, 255},
        {"trump out of range", DecodeError<GameState>, game, 30847, 5},
        {"contract level out of range", DecodeError<GameState>, game, 30848, 8},
        {"card on the table out of range", DecodeError<GameState>, game, 31124, 4},
        {"played cards above 52", DecodeError<DealRecord>, deal, 29736 + 166, 53},
        {"declarer tricks above 13", DecodeError<DealRecord>, deal, 30798, 14},
        {"contract strain out of range", DecodeError<DealRecord>, deal, 30794, 5},
        {"contract text longer than 10", DecodeError<DealRecord>, deal, 30872, 11},
    };
    for (const Damage& c : cases) {
        ASSERT_EQ(c.decode(c.bytes), "") << c.name << ": the undamaged record";
        std::vector<uint8_t> damaged = c.bytes;
        damaged[c.offset] = c.value;
        EXPECT_NE(c.decode(damaged), "") << c.name;
    }
}

TEST(RecordsCodec, AcceptsAnythingBehindTheCounts) {
    std::vector<uint8_t> hand = EncodeRecord(Cards("AS"));
    hand[3] = 200;  // second slot, behind the count
    EXPECT_EQ(DecodeError<CardList>(hand), "");
    std::vector<uint8_t> trick = EncodeRecord(TrickRecord{});
    trick[0] = 9;  // S's slot is not present
    EXPECT_EQ(DecodeError<TrickRecord>(trick), "");
}

TEST(RecordsCodec, RefusesShortAndOverlongInput) {
    std::vector<uint8_t> bytes = EncodeRecord(SampleGame());
    bytes.pop_back();
    EXPECT_EQ(DecodeError<GameState>(bytes), "unexpected end of data");
    bytes.push_back(0);
    bytes.push_back(0);
    EXPECT_EQ(DecodeError<GameState>(bytes), "data left over behind the record");
    EXPECT_EQ(DecodeError<DealRecord>({}), "unexpected end of data");
}

}  // namespace
}  // namespace zarna
