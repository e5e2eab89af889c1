/*
 * Gives the iOS store ids their values in a source file, so the header compiles without the
 * build's prefix macro.
 */
#include "foundations/ZNConstants.h"

#ifndef VANTORELS_IOS_PRODUCT_PREFIX
#error "VANTORELS_IOS_PRODUCT_PREFIX comes from the build (src/foundations/CMakeLists.txt)"
#endif

// The compiler joins adjacent literals, so the prefix must be a quoted text: with "a.b",
// IOS_PRODUCT("gift") is "a.b.gift".
#define IOS_PRODUCT(suffix) VANTORELS_IOS_PRODUCT_PREFIX "." suffix

// Built from literals by a constexpr constructor, so the ids are ready before dynamic
// initialisation runs.
const std::string_view ZNConstants::product_ios_1 = IOS_PRODUCT("gem50");
const std::string_view ZNConstants::product_ios_2 = IOS_PRODUCT("gem300");
const std::string_view ZNConstants::product_ios_3 = IOS_PRODUCT("gem800");
// Numbers 4 to 10 name other suffixes than product_4 to product_10 do; 1 to 3 and 11 to 19 agree.
const std::string_view ZNConstants::product_ios_4 = IOS_PRODUCT("gift");
const std::string_view ZNConstants::product_ios_5 = IOS_PRODUCT("subscribe");
const std::string_view ZNConstants::product_ios_6 = IOS_PRODUCT("package1");
const std::string_view ZNConstants::product_ios_7 = IOS_PRODUCT("package2");
const std::string_view ZNConstants::product_ios_8 = IOS_PRODUCT("package3");
const std::string_view ZNConstants::product_ios_9 = IOS_PRODUCT("doublegold");
const std::string_view ZNConstants::product_ios_10 = IOS_PRODUCT("monthcard");
const std::string_view ZNConstants::product_ios_11 = IOS_PRODUCT("fond");
const std::string_view ZNConstants::product_ios_12 = IOS_PRODUCT("summon");
const std::string_view ZNConstants::product_ios_13 = IOS_PRODUCT("giftdaily");
const std::string_view ZNConstants::product_ios_14 = IOS_PRODUCT("gem68");
const std::string_view ZNConstants::product_ios_15 = IOS_PRODUCT("gem98");
const std::string_view ZNConstants::product_ios_16 = IOS_PRODUCT("gem328");
const std::string_view ZNConstants::product_ios_17 = IOS_PRODUCT("gem648");
const std::string_view ZNConstants::product_ios_18 = IOS_PRODUCT("star5");
const std::string_view ZNConstants::product_ios_19 = IOS_PRODUCT("new_class");
