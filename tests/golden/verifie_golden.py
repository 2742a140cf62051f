#!/usr/bin/python3
"""The golden checker's own rules, on made-up dumps: a field added to the
dump keeps a golden, a field changed or gone breaks it and is named."""
import json
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import golden  # noqa: E402

DUMP = {"pass": 3, "boucle": "jeu", "boule": {"position": {"x": 1.5, "y": 2}, "niveau": 0},
        "ennemis": [{"x": 1, "etat": 1}, {"x": 5, "etat": 0}], "sons": []}


def made(dump):
    g = {"passes": [3]}
    golden.update("essai", g, 4, {3: dump}, {})
    return g


def faults(g, dump):
    return golden.compare("essai", g, {3: dump}, {})


def copy(d):
    return json.loads(json.dumps(d))


class Golden(unittest.TestCase):
    def test_the_same_dump_passes(self):
        self.assertEqual(faults(made(DUMP), copy(DUMP)), [])

    def test_added_fields_anywhere_leave_it_alone(self):
        d = copy(DUMP)
        d["ecrans"] = {"titre": {"voile": 0}}
        d["boule"]["nouveau"] = 7
        for e in d["ennemis"]:
            e["vue"] = True
        self.assertEqual(faults(made(DUMP), d), [])

    def test_a_changed_value_names_its_field(self):
        cases = [("boule", lambda d: d["boule"]["position"].__setitem__("x", 1.25)),
                 ("ennemis", lambda d: d["ennemis"][1].__setitem__("etat", 1)),
                 ("ennemis", lambda d: d["ennemis"].append({"x": 0, "etat": 1})),
                 ("sons", lambda d: d["sons"].append("sonPan"))]
        for field, change in cases:
            d = copy(DUMP)
            change(d)
            self.assertEqual(faults(made(DUMP), d), ["pass 3: the dump differs in " + field], field)

    def test_a_field_gone_is_named(self):
        d = copy(DUMP)
        del d["boule"]["niveau"]
        self.assertEqual(faults(made(DUMP), d), ["pass 3: the dump has no field boule.niveau any more"])

    def test_the_end_check_names_the_living(self):
        g = {"fin": {"boucle": "fin", "vivants": 0}}
        d = copy(DUMP)
        d["ennemis"][0]["nom"], d["ennemis"][1]["nom"] = "Margaux", "Bastien"
        self.assertEqual(golden.check_end(g, 4, {3: d}),
                         ["the last pass (3) is in loop jeu, not fin",
                          "1 enemies alive at the last pass, not 0: Margaux"])

    def test_a_complete_game_keeps_its_ending_when_the_script_changes_length(self):
        # Made when the ending started at pass 900 of 1,200; the script played
        # again ends later: the golden's last picture would show play.
        g = {"fin": {"boucle": "fin"}, "passes": [100, 500, 900, 1199], "images": [500, 1199]}
        fault = golden.check_ending_passes(g, 1500, 1180)
        self.assertEqual(len(fault), 1)
        self.assertIn("the ending starts at pass 1180, the last pass is 1499", fault[0])
        self.assertEqual(golden.ending_passes(g, 1500, 1180), ([100, 500, 1180, 1499], [500, 1499]))
        # Shorter: what came after the new ending's start goes.
        self.assertEqual(golden.ending_passes(g, 700, 600), ([100, 500, 600, 699], [500, 699]))
        g["passes"], g["images"] = [100, 500, 1180, 1499], [500, 1499]
        self.assertEqual(golden.check_ending_passes(g, 1500, 1180), [])
        # Goldens with no ending, or scripts with no figures, choose their own.
        self.assertEqual(golden.check_ending_passes({"passes": [3], "images": [3]}, 1500, 1180), [])
        self.assertEqual(golden.check_ending_passes(g, 1500, None), [])


if __name__ == "__main__":
    unittest.main()
