// Rule sets the long-running tests play across: every variant of the rules at least once, in
// combinations that meet (written as the settings file keeps them).
#pragma once

namespace dw {

inline constexpr const char* TestRuleSets[] = {
    "",
    "Joker=1,JokerPass=1",
    "Joker=1,JokerPass=15,DISABLERequest=15,Same2=3",
    "Joker=2,Yoromeki=True,Same2=1",
    "Joker=3,CutGame=True,Perfect=True",
    "NoVordane=True,Min=13",
    "Restand=True,HideCards=True,Joker=1",
    "UraJackHiden=True,DISABLERequest=1,Joker=1,JokerPass=0",
    "CutGame=True,Min=12,SAasAlmighty=False,TJasSeiJack=False",
    "Same2=2,DISABLERequest=6,Joker=1,JokerPass=6",
    "Perfect=True,Restand=True,NoVordane=True,Joker=2",
    "Joker=1,JokerPass=8,CutGame=True,HideCards=True,Restand=True",
};

}  // namespace dw
