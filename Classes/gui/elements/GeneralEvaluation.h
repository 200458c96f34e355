#pragma once

class CGeneral;

// How generals stand toward each other, as the screens beside the element table weigh them.

// How well a thinks of b: his relation toward b, their compatibility and b's name in the world.
float getGeneralAffinity(const CGeneral* a, const CGeneral* b);
// The mean affinity of g's fellow officers toward him, less a penalty while he is young in experience.
float getOfficerSupport(const CGeneral* g);
// g's claim to succeed his camp's leader: their standing in the world, his experience and his kinship.
float getSuccessionClaim(const CGeneral* g);
// b as a's kin: 3 child, 2 parent, 0 spouse, 4 clan, 1 sworn brother, 5 none.
int getKinshipCode(const CGeneral* a, const CGeneral* b);
