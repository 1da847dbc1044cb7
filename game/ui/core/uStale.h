// The message texts of the game program: built-in Polish values, replaced from the language file.
// Every text is CP1250, as the game's files and messages are.
#pragma once

#include <array>
#include <string>

#include "game/ui/core/language_file.h"

namespace zarna {

// Indexes of the message texts in the language table.
namespace msg {
inline constexpr int kButtonPlay = 94;
inline constexpr int kButtonCancel = 95;
inline constexpr int kPlaySuspended = 96;
inline constexpr int kPlayHintText = 97;
inline constexpr int kButtonYes = 98;
inline constexpr int kButtonNo = 99;
inline constexpr int kConventionChangeTitle = 100;
inline constexpr int kConventionChangeRestart = 101;
inline constexpr int kConventionChangeNextAuction = 102;
inline constexpr int kButtonContinue = 103;
inline constexpr int kScoreWe = 104;
inline constexpr int kScoreThey = 105;
inline constexpr int kScoreOvertricks = 106;
inline constexpr int kScoreUndertricks = 107;
inline constexpr int kScoreFailedDouble = 108;
inline constexpr int kScoreRubber = 109;
inline constexpr int kScoreSmallSlam = 110;
inline constexpr int kScoreGrandSlam = 111;
inline constexpr int kScoreSmallHonours = 112;
inline constexpr int kScoreLargeHonours = 113;
inline constexpr int kButtonOk = 114;
inline constexpr int kButtonEndRubber = 115;
inline constexpr int kScoreTotal = 116;
inline constexpr int kButtonNextDeal = 117;
inline constexpr int kNextDealTitle = 118;
inline constexpr int kGameInProgressTitle = 119;
inline constexpr int kSaveGameQuestion = 120;
inline constexpr int kExitTitle = 121;
inline constexpr int kExitQuestion = 122;
inline constexpr int kMenuLeaveNetworkGame = 123;
inline constexpr int kMenuNetworkConnection = 124;
inline constexpr int kBidHintTitle = 125;
inline constexpr int kBidHintText = 126;
inline constexpr int kButtonBid = 127;
inline constexpr int kPrintTitle = 128;
inline constexpr int kPrintPlayerCards = 129;
inline constexpr int kPrintInColourQuestion = 130;
inline constexpr int kPrintDocumentTitle = 131;
inline constexpr int kPrintFailed = 132;
inline constexpr int kPrintCardsOf = 133;
inline constexpr int kFileReadError = 134;
inline constexpr int kGameAbortedTitle = 135;
inline constexpr int kNetworkGameClosed = 136;
inline constexpr int kMenuAutoPlay = 137;
inline constexpr int kSharedComputerTitle = 138;
inline constexpr int kSharedComputerIntro = 139;
inline constexpr int kSharedComputerPrinted = 140;
inline constexpr int kSharedComputerTurns = 141;
inline constexpr int kSharedComputerQuestion = 142;
inline constexpr int kButtonFirst = 143;
inline constexpr int kButtonSecond = 144;
inline constexpr int kNoPrinter = 145;
inline constexpr int kCannotWriteFile = 146;
inline constexpr int kAbandonTitle = 147;
inline constexpr int kAbandonQuestion = 148;
inline constexpr int kMenuPlayHint = 149;
inline constexpr int kButtonStart = 150;
inline constexpr int kMenuBidHint = 151;
inline constexpr int kContractText = 152;
inline constexpr int kContractTitle = 153;
inline constexpr int kContractBidBy = 154;
inline constexpr int kDummyIs = 155;
inline constexpr int kOpeningLeadBy = 156;
inline constexpr int kAuctionEndTitle = 157;
inline constexpr int kDummyIsHuman = 158;
inline constexpr int kPlayForComputerQuestion = 159;
inline constexpr int kDummyPlayedBy = 160;
inline constexpr int kPlayedBy = 161;
inline constexpr int kChangeSeatsAtComputer = 162;
inline constexpr int kMenuStopAutoPlay = 163;
inline constexpr int kPlayersPrefix = 164;
inline constexpr int kPlayersBid = 165;
inline constexpr int kPlayEndTitle = 166;
inline constexpr int kTricksTaken = 167;
inline constexpr int kPlayersScored = 168;
inline constexpr int kPointsSuffix = 169;
inline constexpr int kBidBy = 170;
inline constexpr int kAuctionTitle = 171;
inline constexpr int kAllPassed = 172;
inline constexpr int kClaimTitle = 173;
inline constexpr int kClaimRefused = 174;
inline constexpr int kFileMissing = 175;
inline constexpr int kNoNetworkInfo = 176;
inline constexpr int kServerStartFailed = 177;
inline constexpr int kCannotConnectToServer = 178;
inline constexpr int kServerGames = 179;
inline constexpr int kLocalPlayerNetworkFailed = 180;
inline constexpr int kGames = 181;
inline constexpr int kPlayerCount = 182;
inline constexpr int kMaxPlayers = 183;
inline constexpr int kServerConnectionError = 184;
inline constexpr int kCloseNetworkGameTitle = 185;
inline constexpr int kCloseNetworkGameQuestion = 186;
inline constexpr int kLeaveNetworkGameTitle = 187;
inline constexpr int kLeaveNetworkGameQuestion = 188;
inline constexpr int kNetworkSuspended = 189;
inline constexpr int kBadMaxPlayers = 190;
inline constexpr int kCannotConnectLocalPlayer = 191;
inline constexpr int kPlayHintTitle = 192;
inline constexpr int kTooManyLocalPlayers = 193;
inline constexpr int kComputerNick = 194;
inline constexpr int kClickToCollect = 217;
inline constexpr int kSeatS = 218;
inline constexpr int kSeatW = 219;
inline constexpr int kSeatN = 220;
inline constexpr int kSeatE = 221;
inline constexpr int kSideSN = 222;
inline constexpr int kSideWE = 223;
inline constexpr int kCallPass = 237;
inline constexpr int kCallDouble = 238;
inline constexpr int kCallRedouble = 239;
inline constexpr int kMenuAutoBidOff = 245;
inline constexpr int kMenuAutoBidOn = 246;
inline constexpr int kBidBoxPass = 251;
inline constexpr int kBidBoxNoTrump = 252;
inline constexpr int kBidBoxDouble = 253;
inline constexpr int kBidBoxRedouble = 254;
inline constexpr int kTricksSuffix = 308;

// Texts of this program's own reports. The language file may replace them; where it does not define
// one, its built-in value stays, so that a report is never shown empty.
inline constexpr int kEngineTitle = 320;
inline constexpr int kEngineMissing = 321;
inline constexpr int kEngineRefused = 322;
inline constexpr int kDamagedFileTitle = 323;
inline constexpr int kDamagedFile = 324;
inline constexpr int kDamagedFileKept = 325;
inline constexpr int kLanguageLinesSkipped = 326;
inline constexpr int kProblemEndsEarly = 327;
inline constexpr int kProblemTrailingBytes = 328;
inline constexpr int kProblemBadByte = 329;
inline constexpr int kProblemNotANumber = 330;
inline constexpr int kProblemOutOfRange = 331;
inline constexpr int kProblemTextTooLong = 332;
inline constexpr int kProblemEmptyName = 333;
inline constexpr int kRefusalTitle = 334;
inline constexpr int kCallRefused = 335;
inline constexpr int kCardRefused = 336;
inline constexpr int kReasonNotACall = 337;
inline constexpr int kReasonBidTooLow = 338;
inline constexpr int kReasonDoubleRefused = 339;
inline constexpr int kReasonRedoubleRefused = 340;
inline constexpr int kReasonAuctionOver = 341;
inline constexpr int kReasonNotOnTurn = 342;
inline constexpr int kReasonNotACard = 343;
inline constexpr int kReasonTrickFull = 344;
inline constexpr int kReasonMustFollowSuit = 345;
inline constexpr int kReasonNotInHand = 346;
inline constexpr int kReasonNoPlay = 347;
inline constexpr int kComputerFailed = 348;
inline constexpr int kGameCannotResume = 349;
inline constexpr int kReasonCardsRepeat = 350;
inline constexpr int kReasonCardsMissing = 351;
inline constexpr int kReasonIllegalAuction = 352;
inline constexpr int kReasonInconsistentPlay = 353;
inline constexpr int kSavedGameRefused = 360;
inline constexpr int kReasonFileLength = 361;
inline constexpr int kReasonGameStateDamaged = 362;
inline constexpr int kReasonDealDamaged = 363;
inline constexpr int kReasonCurrentDealDamaged = 364;
inline constexpr int kReasonConventions = 365;
inline constexpr int kReasonSeats = 366;
inline constexpr int kGameFileNameUnfit = 367;
inline constexpr int kClaimNeedsEngine = 368;
inline constexpr int kDealBadCharacter = 380;
inline constexpr int kDealWrongCount = 381;
inline constexpr int kHelpPageFailed = 382;
}  // namespace msg

// The current text of a message (CP1250); empty for an index that names no message text.
const std::string& MessageText(int index);
bool IsMessageText(int index);

// Gives every message text and table below its built-in value again (they start with it).
void AssignBuiltInMessageTexts();

// Takes every message text and the tables below from the language table: a message text the table
// does not define becomes empty (but this program's own reports keep their built-in values).
void CopyMessageTexts(const LanguageTable& table);

// Call names by strain 0..4 (clubs .. no trump), then double, redouble, pass.
inline constexpr int kCallNameDouble = 5;
inline constexpr int kCallNameRedouble = 6;
inline constexpr int kCallNamePass = 7;
const std::array<std::string, 8>& CallNames();
// Seat letters by seat S, W, N, E.
const std::array<std::string, 4>& SeatLetters();
// Rank names "2" .. "A" by card rank 0..12.
const std::array<std::string, 13>& RankNames();
// The no-trump entry of the strain symbols in grids and printing.
const std::string& NoTrumpSymbol();

}  // namespace zarna
