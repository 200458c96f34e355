#pragma once

class CCamp;
class CGeneral;

// What follows a recruiting attempt once its chance has been rolled: the camp AI's recruiters and camps win
// generals over, and the player's personnel searches bring the generals they found. The recruited general
// leaves his city for his new camp and walks to his new post.
namespace airecruitment {

// A failed attempt: the two come a little closer, and the target toward the recruiter's leader.
void onRecruitFailed(CGeneral* recruiter, CGeneral* target);
// The target joins the recruiter's camp in the recruiter's city.
void recruitByGeneral(CGeneral* recruiter, CGeneral* target);
// The target joins the camp in its capital; its leader is the recruiting side.
void recruitByCamp(CGeneral* target, CCamp* camp);
// A general found by a personnel search joins the searcher's camp, with half his experience.
void recruitFoundGeneral(CGeneral* searcher, CGeneral* found);

// The prestige a new general of that score brings the camp leader: 10, 15 or 20 for 8, 9 or 10, else 0.
int prestigeForScore(int score);

} // namespace airecruitment
