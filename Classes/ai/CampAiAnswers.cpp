/*
 * Hands out the installed answers or, while none are set, one static object with the base class's
 * answers, so callers always get a reference.
 */
#include "ai/CampAiAnswers.h"

namespace {

ICampAiAnswers* g_answers = nullptr;

ICampAiAnswers& defaultAnswers()
{
    static ICampAiAnswers answers;
    return answers;
}

} // namespace

ICampAiAnswers& campAiAnswers()
{
    return g_answers ? *g_answers : defaultAnswers();
}

ICampAiAnswers* setCampAiAnswers(ICampAiAnswers* answers)
{
    ICampAiAnswers* previous = g_answers;
    g_answers = answers;
    return previous;
}
