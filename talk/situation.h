// Situation codes: the moment a character's line is for. Codes 29 and 35 do not exist.
#pragma once

namespace dw {

enum Situation : int {
  SitProfile = 0,
  SitObjectTrump = 1,
  SitOverrule = 2,
  SitMyTurn = 3,
  SitNextTurn = 4,
  SitITake = 5,
  SitTheyTake = 6,
  SitRevoke = 7,
  SitScold = 8,
  SitWarning = 9,
  SitQuit = 10,
  SitFullName = 11,
  SitShortName = 12,
  SitDeal = 13,
  SitAskStand = 14,
  SitBlameAide = 15,
  SitAideRetort = 16,
  SitAideBoast = 17,
  SitThankAide = 18,
  SitStand = 19,
  SitPass = 20,
  SitNameAide = 21,
  SitBlameVordane = 22,
  SitPoked = 23,
  SitGoodPair = 24,
  SitChangeTrump = 25,
  SitChangeAide = 26,
  SitDropOut = 27,
  SitVordaneRetort = 28,
  SitRequest = 30,
  SitVolunteer = 31,
  SitUrgeStand = 32,
  SitWhoIsAide = 33,
  SitRevealAide = 34,
  SitForcedStand = 36,
  SitWonEarly = 37,
  SitLostEarly = 38,
};

}  // namespace dw
