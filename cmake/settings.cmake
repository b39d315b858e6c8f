# What differs from one published build to another.

set(VORPLA_OMGEVING ENV_ANDROID CACHE STRING "The store that the game is built for")
set_property(CACHE VORPLA_OMGEVING PROPERTY STRINGS ENV_ANDROID ENV_IOS ENV_AMAZON)

function(link_setting name page description)
    set(VORPLA_LINK_${name} "https://example.org/${page}" CACHE STRING "Link to ${description}")
endfunction()

link_setting(STORE_ANDROID store/android "the maker's other games in the Android store")
link_setting(STORE_IOS store/ios "the maker's other games in the iOS store")
link_setting(STORE_AMAZON store/amazon "the maker's other games in the Amazon store")
link_setting(MAKER maker "the maker's website")
link_setting(STUDIO studio "the studio's website")
link_setting(MICROBLOG microblog "the maker's microblog")
link_setting(PHOTOS photos "the maker's photos")
link_setting(SOCIAL social "the studio's page on a social network")
link_setting(MUSIC music "the music on a streaming service")
link_setting(PRIVACY privacy "the privacy policy")

set(VORPLA_UNIT_INTERSTITIAL interstitial CACHE STRING "Advert unit id of the interstitial")
set(VORPLA_UNIT_REWARDED rewarded CACHE STRING "Advert unit id of the rewarded video")
