"""The content's heroes, general ids 1407..1449: the hero roster lists them by force (cp_equip.txt's m_nForce
1..4) and loads their records from config/general/generalmodelstate.xml."""

FIRST_HERO = 1407
LAST_HERO = 1449

SURNAMES = ["Oshlan", "Merrow", "Tavik", "Dunmar", "Skelde", "Varrin", "Ostrel", "Kaldor", "Brenn", "Halvik", "Morrid"]
NAMES = ["Aren", "Bryn", "Cael", "Dara", "Eska", "Fenn", "Gala", "Hakon", "Isra", "Jory", "Kestra", "Lenn", "Mira",
         "Norr", "Orla", "Pell", "Quill", "Rhea", "Sten", "Tova"]


def heroes(start_year):
    out = []
    for k, gid in enumerate(range(FIRST_HERO, LAST_HERO + 1)):
        out.append({"id": gid, "surname": SURNAMES[k % len(SURNAMES)], "name": NAMES[k % len(NAMES)],
                    "female": k % 3 == 1, "camp": 0, "city": 0, "born": start_year - 20 - k % 15,
                    "face": gid, "state": 2, "force": 1 + k % 4})
    return out


def cp_equip_rows(start_year, pieces_of):
    return [{"m_nID": h["id"], "m_nForce": h["force"], "m_nSuitequip": pieces_of(h["force"])}
            for h in heroes(start_year)]
