#pragma once

// The city special attributes 179..193 by which a city produces goods, one for each of the fifteen kinds; a
// city's flag of each tells whether the player has had that produce.
constexpr int kFirstProduceAttribute = 179;
constexpr int kProduceAttributeCount = 15;
constexpr int kLastProduceAttribute = kFirstProduceAttribute + kProduceAttributeCount - 1;
