#pragma once

// The list codes the camp AI's month routines pass to the city and general lists (ai/AiCityQueries.h,
// ai/AiGeneralQueries.h), named once for every routine that asks for the same list.
namespace ailist {

// aiListNeighbourCities: neighbours held by another camp.
inline constexpr int kForeignNeighbours = 1;
// aiListNeighbourCities: rival neighbours under no armistice, not hot-tempered toward, on fair terms.
inline constexpr int kAttackableNeighbours = 5;
// aiListCityGenerals: idle generals holding no seat post, who can carry goods; at most kSenderCapacity.
inline constexpr int kSenderFilter = 4;
inline constexpr int kSenderCapacity = 100;
// aiRankGenerals: the ability the carriers are ranked by.
inline constexpr int kTransportRanking = 8;
// The most transport armies a city sends out in one month.
inline constexpr int kMostTransportArmies = 6;

} // namespace ailist
