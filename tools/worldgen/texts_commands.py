"""Texts of the desk's commands: the refusals of moving the capital, the policy and the sub-camps, the questions
of returning to the title and handing the camp over, and the envoy table's reminder.

None takes a value.
"""

COMMANDS = {
    8874: "Our lord is away from the capital. The court cannot move while he is gone.",
    8875: "Our lord is busy with other work. Let him finish it before the court moves.",
    8209: "We hold only this one city. There is nowhere to move the capital to.",
    8208: "A policy is set for a city other than the capital, and we hold no other city.",
    25027: "We hold a single city; there is nothing to divide into sub-camps.",
    25146: "Hand our camp over to the court's stewards and watch the realm from afar?",
    25147: "A battle is being fought. The camp cannot be handed over now.",
    8191: "Leave this campaign and return to the title?",
    8189: "Choose an envoy first.",
}


def add_command_texts(t):
    for text_id, text in COMMANDS.items():
        t.add(text_id, text)
