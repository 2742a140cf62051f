"""The screens around play: titre.png (the title scene, 960 x 544),
credits.png (two blinking frames side by side, drawn centred at (146, 436)),
menu_jouer.png and menu_tuto.png (2 x 2 frames of 232 x 60: the top row
selected, the bottom row not, two blinking frames in each; drawn at (364, 250)
and just below), tutorial.png (the keys and rules, 960 x 544) and fin.png (the
ending, 960 x 544, with a plate left clear at (400, 395)-(560, 425) where the
game writes the play time).

The title's three glints are drawn by the game at (28, 85), (424, 100) and
(830, 110), on the letters of the title. Texts are in the bold rounded display
face, outlined so that they read over anything, in each language the game
speaks (TEXTES): French into data/gfx/, English into data/gfx/en/, where the
game looks for the pictures with words when it speaks English."""
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import commun as C
import boule
import ennemis
import hud
import objets

W, H = 960, 544
MENU = (232, 60)
MARGE = 32          # room left and right of a menu pill for its arrows
CREDITS = (250, 96)
ZONE_TEMPS = (400, 395, 560, 425)


charge = C.charge
cadre = C.cadre

# Every word of the screens, by language; the folder under data/gfx/ first.
TEXTES = {
    "fr": {
        "dossier": "",
        "devise": "roule, grossis, écrase-les tous !",
        "jouer": "Jouer",
        "tutoriel": "Tutoriel",
        "credits": ("Crédits", "pendant le jeu : Espace", "les portraits des soldats"),
        "comment": "Comment jouer",
        "touches": "Les touches",
        "regles": "Les règles",
        "rouler": ("Faire rouler la boule", "manette : croix ou stick"),
        # key, its gamepad button (or None), one or two lines
        "lignes": [
            ("Espace", "Y", ("Les portraits des soldats",)),
            ("R", "X", ("Recommencer au point", "de reprise de la zone")),
            ("T", None, ("Voir le temps de jeu", "(touche maintenue)")),
            ("C+D", None, ("Coordonnées de la boule",)),
            ("P", "Start", ("Pause",)),
        ],
        # two columns of short ones
        "grille": [("F11", "Plein écran"), ("M", "Couper le son"), ("- +", "Volume"), ("Ctrl+Q", "Quitter")],
        "les_regles": [
            ("soldat", "Écrase les soldats en roulant", "sur eux, avant qu’ils ne tirent."),
            ("herbe", "Roule sur l’herbe pour grossir :", "ta taille, c’est ta vie."),
            ("tir", "Chaque tir te coûte une taille ;", "touché tout petit, tu recommences."),
            ("trou", "Ne tombe pas dans les trous !", ""),
            ("clef", "Une clef ouvre une porte", "de sa couleur."),
            ("fin", "Élimine tous les soldats", "pour délivrer la forteresse."),
        ],
        "retour": "Entrée : revenir au menu",
        "bravo": "Bravo !",
        "vaincus": ("Tous les soldats sont vaincus,", "la forteresse est libérée !"),
        "temps": "Temps de jeu",
    },
    "en": {
        "dossier": "en/",
        "devise": "roll, grow, squash them all!",
        "jouer": "Play",
        "tutoriel": "Tutorial",
        "credits": ("Credits", "in play: Space", "the soldiers' portraits"),
        "comment": "How to play",
        "touches": "The keys",
        "regles": "The rules",
        "rouler": ("Roll the ball", "gamepad: d-pad or stick"),
        "lignes": [
            ("Space", "Y", ("The soldiers' portraits",)),
            ("R", "X", ("Restart at the zone's", "checkpoint")),
            ("T", None, ("See the play time", "(key held)")),
            ("C+D", None, ("The ball's coordinates",)),
            ("P", "Start", ("Pause",)),
        ],
        "grille": [("F11", "Full screen"), ("M", "Sound off"), ("- +", "Volume"), ("Ctrl+Q", "Quit")],
        "les_regles": [
            ("soldat", "Squash the soldiers by rolling", "over them before they shoot."),
            ("herbe", "Roll over the grass to grow:", "your size is your life."),
            ("tir", "Each shot costs you a size;", "hit when tiny, you start again."),
            ("trou", "Don’t fall into the holes!", ""),
            ("clef", "A key opens the door", "of its own colour."),
            ("fin", "Defeat every soldier", "to free the fortress."),
        ],
        "retour": "Return: back to the menu",
        "bravo": "Well done!",
        "vaincus": ("Every soldier is defeated,", "the fortress is free!"),
        "temps": "Play time",
    },
}


def sol_sable():
    fond = charge("fond.png").crop((0, 0, 480, 272))  # the first zone's sand
    img = Image.new("RGBA", (W, H))
    for y in range(0, H, fond.height):
        for x in range(0, W, fond.width):
            img.paste(fond, (x, y))
    return img


def vignette(img, force=0.55):
    y, x = np.mgrid[0:H, 0:W]
    d = np.hypot((x - W / 2) / (W / 2), (y - H / 2) / (H / 2))
    a = np.clip((d - 0.55) / 0.7, 0, 1) ** 1.5 * force
    v = Image.fromarray(np.dstack([np.zeros((H, W, 3)), a * 255]).astype(np.uint8), "RGBA")
    return Image.alpha_composite(img, v)


def mur_decor(img, x0, y0, nx, ny, zone, carte=None):
    """A block of tiles from the tileset, to set the scene: walls by default,
    or a small map in the preview's notation (# wall, g growth, o pit)."""
    import apercu
    table = apercu.table_tuiles()
    carte = carte or ["#" * nx for _ in range(ny)]
    ts = charge("tileset.png")
    tu = apercu.tuiles_carte(carte, zone, table)
    for j in range(len(carte)):
        for i in range(len(carte[0])):
            img.alpha_composite(cadre(ts, 32, 32, int(tu[j, i])), (x0 + 32 * i, y0 + 32 * j))


def titre_texte(taille=150, mot="Fenvoral", largeur=None):
    """A word as a glossy candy-like title: outline, a warm gradient fill and
    a light rim at the bottom-right. With `largeur`, the letters are spread
    so that the inked word is that wide."""
    f = C.police(taille)
    boite = f.getbbox(mot, stroke_width=10)
    encre = f.getbbox(mot)
    ecart = 0.0
    if largeur:
        ecart = (largeur - (encre[2] - encre[0])) / max(len(mot) - 1, 1)
    w = int(boite[2] - boite[0] + 40 + ecart * (len(mot) - 1))
    h = boite[3] - boite[1] + 40
    ox, oy = 20 - boite[0], 20 - boite[1]
    masque = Image.new("L", (w, h), 0)
    bord = Image.new("L", (w, h), 0)
    x = ox
    for lettre in mot:
        ImageDraw.Draw(masque).text((x, oy), lettre, font=f, fill=255)
        ImageDraw.Draw(bord).text((x, oy), lettre, font=f, fill=255, stroke_width=9, stroke_fill=255)
        x += f.getlength(lettre) + ecart
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ombre = Image.new("RGBA", (w, h), (30, 12, 40, 0))
    ombre.putalpha(bord.filter(ImageFilter.GaussianBlur(6)).point(lambda v: v * 0.6))
    out.alpha_composite(ombre, (-8, -8))
    contour = Image.new("RGBA", (w, h), (44, 22, 60, 255))
    contour.putalpha(bord)
    out.alpha_composite(contour)
    y = np.linspace(0, 1, h)[:, None] * np.ones((1, w))
    haut = np.array([255, 222, 92])
    bas = np.array([244, 120, 40])
    grad = haut[None, None] * (1 - y[..., None]) + bas[None, None] * y[..., None]
    m = np.asarray(masque, float) / 255
    # the light rim on the lower-right side of every letter
    dec = np.roll(np.roll(m, -3, axis=0), -3, axis=1)
    rim = np.clip(m - dec, 0, 1)
    sombre = np.roll(np.roll(m, 3, axis=0), 3, axis=1)
    ombre_int = np.clip(m - sombre, 0, 1)
    col = grad * (1 - 0.35 * ombre_int[..., None]) + (np.array([255, 252, 230]) - grad) * 0.85 * rim[..., None]
    remp = Image.fromarray(np.dstack([np.clip(col, 0, 255), m * 255]).astype(np.uint8), "RGBA")
    out.alpha_composite(remp)
    # a glossy band across the upper half of the letters
    brillance = np.clip((0.42 - y) * 6, 0, 1) * m * 0.35
    b = Image.fromarray(np.dstack([np.full((h, w, 3), 255), brillance * 255]).astype(np.uint8), "RGBA")
    out.alpha_composite(b)
    return out


def etiquette(img, x, y, nom):
    """A soldier's name over its head, where the game writes it: centred on
    the sprite's middle column, its line starting 5 pixels above the frame."""
    f = C.police(11, C.POLICE_TEXTE)
    w = f.getlength(nom)
    ImageDraw.Draw(img).text((x + 30 - w // 2, y - 5), nom, font=f, fill=(0, 0, 0))


def trainee(img, x0, y0, x1, y1, couleur, largeur, alpha=0.8):
    """A streak that fades from (x0, y0) to full strength at (x1, y1): speed
    lines behind the ball, a bullet's trail."""
    t = C.Toile(W, H, ss=2)
    t.repere(0, 0)
    for k in range(12):
        a, b = k / 12, (k + 1) / 12
        xa, ya = x0 + (x1 - x0) * a, y0 + (y1 - y0) * a
        xb, yb = x0 + (x1 - x0) * b, y0 + (y1 - y0) * b
        t.peint(t.capsule(xa, ya, xb, yb, largeur * (0.4 + 0.6 * b)), couleur, alpha * b ** 1.5)
    img.alpha_composite(t.image())


def poussiere(img, rng, x, y, nombre, etendue):
    """Puffs of sand kicked up behind the ball, fading with distance."""
    t = C.Toile(W, H, ss=2)
    t.repere(0, 0)
    for _ in range(nombre):
        d = rng.uniform(0, 1)
        px, py = x - d * etendue + rng.normal(0, 4), y + rng.normal(0, 9)
        r = 3 + 7 * (1 - d) * rng.uniform(0.5, 1)
        t.peint(t.disque(px, py, r), C.clair(C.SABLE, 0.25), 0.55 * (1 - d) + 0.1)
    img.alpha_composite(t.image())


def bord_sombre(img, largeur=26, couleur=(18, 10, 22)):
    """Darkens the picture's rim to nearly black: while the scene grows out
    of the black and shrinks back into it, its edge melts into the dark."""
    y, x = np.mgrid[0:H, 0:W]
    d = np.minimum(np.minimum(x, W - 1 - x), np.minimum(y, H - 1 - y)).astype(float)
    a = np.clip(1 - d / largeur, 0, 1) ** 1.6 * 0.92
    v = Image.fromarray(np.dstack([np.full((H, W, 3), couleur), a * 255]).astype(np.uint8), "RGBA")
    return Image.alpha_composite(img, v)


def bulle(img, x, y, signe):
    """A little speech bubble with "!" or "?" over a soldier who has seen the ball."""
    t = C.Toile(W, H, ss=4)
    t.repere(0, 0)
    t.peint(t.ellipse(x, y, 10.5, 9.5) | t.polygone([(x - 6, y + 5), (x - 10, y + 15), (x, y + 8)]), C.CONTOUR)
    t.peint(t.ellipse(x, y, 9.2, 8.2) | t.polygone([(x - 5.4, y + 5), (x - 8.6, y + 12.6), (x - 1, y + 7)]),
            (255, 252, 240))
    img.alpha_composite(t.image())
    C.texte(img, (x, y + 1), signe, C.police(15), remplissage=(226, 52, 52), bord=(255, 252, 240), epaisseur=0,
            ancre="mm", ombre=None)


def titre(textes):
    img = sol_sable()
    rng = np.random.default_rng(5)
    # walls framing the scene at the bottom corners
    mur_decor(img, -16, 384, 5, 6, 0)
    mur_decor(img, 800, 352, 6, 7, 2)
    # a lawn of growth ground, a pit, a key and a door: the game in a glance
    mur_decor(img, 576, 416, 0, 0, 0, [".gggg.", "gggggg", "gggggg", ".gggg."])
    mur_decor(img, 320, 448, 0, 0, 0, [".oo", "ooo", "oo."])
    img.alpha_composite(cadre(charge("clef.png"), 30, 30, 3), (262, 262))
    e1, e2, e3 = (charge("ennemi%d.png" % k) for k in (1, 2, 3))
    b = charge("boule05.png")
    o = charge("boule05s.png")
    sang = charge("sang.png")
    # A moment of play: the ball has just flattened one soldier and rolls on
    # across the lawn, kicking up sand; one soldier fires at it, one runs,
    # the others turn to look.
    bx, by = 640, 440
    trainee(img, bx - 200, by + 35, bx - 8, by + 35, C.clair(C.SABLE, 0.2), 9, 0.5)
    poussiere(img, rng, bx - 4, by + 40, 26, 150)
    img.alpha_composite(cadre(sang, 60, 60, 3), (470, 440))
    img.alpha_composite(cadre(e1, 60, 60, 128 + 2), (470, 440))
    soldats = [
        # sheet, frame, x, y, name
        (e1, 8 + 1, 170, 262, "Margaux"),        # walking right, towards the key
        (e2, 48 + 3, 650, 236, "Marius"),         # walking down-left, towards the ball
        (e1, 72 + 1, 722, 318, "Bastien"),       # firing down-left at the ball, the flash out
        (e3, 24 + 0, 838, 236, "Capitaine Irma"),  # coming down
        (e2, 56 + 4, 236, 330, "Heloise"),       # walking down-right
    ]
    for im, n, x, y, nom in soldats:
        img.alpha_composite(cadre(im, 60, 60, n), (x, y))
    # the shot on its way to the ball, from the rifle's muzzle
    trainee(img, 737, 364, bx + 52, by + 2, (255, 236, 150), 2.6, 0.9)
    t = C.Toile(W, H, ss=4)
    t.repere(0, 0)
    t.peint(t.disque(bx + 50, by + 4, 3.6), C.CONTOUR)
    t.peint(t.disque(bx + 50, by + 4, 2.6), (255, 230, 120))
    img.alpha_composite(t.image())
    # speed lines behind the hero, big, rolling away from the soldier it has
    # just flattened
    for dy, long in ((16, 120), (34, 170), (52, 110)):
        trainee(img, bx - long, by + dy, bx + 4, by + dy, (255, 255, 255), 1.8, 0.7)
    img.alpha_composite(o, (bx - 6, by - 6))
    img.alpha_composite(cadre(b, 70, 70, 0 + 1), (bx, by))
    for im, n, x, y, nom in soldats:
        etiquette(img, x, y, nom)
    etiquette(img, 470, 440, "Titouan")
    bulle(img, 912, 258, "!")
    bulle(img, 240, 280, "?")
    img = vignette(img, 0.5)
    img = bord_sombre(img)
    # the word spreads from x 30 to 872, so that the game's three glints, at
    # (28, 85), (424, 100) and (830, 110), land on its letters
    t = titre_texte(182, largeur=863 - 39)
    encre = np.nonzero(np.asarray(t.getchannel("A")).max(axis=0) > 250)[0]
    img.alpha_composite(t, (30 - int(encre[0]), 30))
    sous = C.police(22)
    C.texte(img, (W // 2, 228), textes["devise"], sous, remplissage=(255, 246, 226),
            bord=(60, 30, 40), epaisseur=3, ancre="mm")
    return img.convert("RGB").convert("RGBA")


def bouton(texte, choisi, phase):
    """One menu frame: a rounded pill with the item's name. Selected, it is
    bright with arrows that bob; not selected, a quiet dark pill."""
    w, h = MENU
    t = C.Toile(w, h)
    t.repere(0, 0)
    if choisi:
        haut, bas = (255, 196, 70), (236, 110, 40)
        bord = (70, 30, 30)
    else:
        haut, bas = (92, 104, 136), (62, 70, 98)
        bord = (26, 28, 44)
    forme = lambda g: t.rect(MARGE - g, 8 - g, w - MARGE + g, h - 8 + g, 20 + g)
    t.peint(forme(2.5), bord)
    grad = np.linspace(0, 1, h * t.ss)[:, None, None] * np.ones((1, w * t.ss, 1))
    col = np.array(haut)[None, None] * (1 - grad) + np.array(bas)[None, None] * grad
    t.peint(forme(0), col)
    t.peint(forme(0) & ~t.rect(MARGE, 8, w - MARGE, h - 8 - 2.5, 20), C.clair(bas, 0.35), 0.9)
    t.peint(t.rect(MARGE + 12, 12, w - MARGE - 12, 24, 6), (255, 255, 255), 0.25)
    if choisi:
        dec = 4 if phase else 0
        for s in (-1, 1):
            # arrows pointing in at the word, bobbing between the frames
            cx = w / 2 + s * (w / 2 - 17 + dec)
            pointe, base = cx - s * 7, cx + s * 7
            pts = [(base, h / 2 - 10), (pointe, h / 2), (base, h / 2 + 10)]
            grand = [(base + s * 2, h / 2 - 13), (pointe - s * 2.6, h / 2), (base + s * 2, h / 2 + 13)]
            t.peint(t.polygone(grand), bord)
            t.peint(t.polygone(pts), (255, 240, 200))
    img = t.image()
    f = C.police(30)
    if choisi:
        C.texte(img, (w / 2, h / 2 + 1), texte, f, remplissage=(255, 255, 255) if phase == 0 else (255, 250, 210),
                bord=bord, epaisseur=3, ancre="mm", ombre=None)
    else:
        C.texte(img, (w / 2, h / 2 + 1), texte, f, remplissage=(190, 198, 222), bord=bord,
                epaisseur=2, ancre="mm", ombre=None)
    return img


def menu(texte):
    frames = [bouton(texte, True, 0), bouton(texte, True, 1), bouton(texte, False, 0), bouton(texte, False, 1)]
    return C.planche_frames(frames, 2, *MENU)


def credits(textes):
    """Two frames of the credits badge: who made the game, and the hint that
    Space shows the soldiers' portraits during play; the frames swap the
    badge's colours so that it blinks, and the two heads beside the title
    bob in turn."""
    w, h = CREDITS
    frames = []
    for k in range(2):
        t = C.Toile(w, h)
        t.repere(0, 0)
        fond = (44, 52, 86) if k == 0 else (58, 68, 110)
        t.peint(t.rect(4, 4, w - 4, h - 4, 16), C.CONTOUR)
        t.peint(t.rect(6, 6, w - 6, h - 6, 14), fond)
        t.peint(t.rect(6, 6, w - 6, h - 6, 14) & ~t.rect(6, 6, w - 8, h - 8, 14), C.clair(fond, 0.4))
        # two soldiers' heads beside the title, bobbing in turn and the
        # left one blinking, so that the badge dances as it blinks
        for genre, cx, haut in ((1, 30, k == 0), (3, w - 30, k == 1)):
            hud.tete(t, genre, cx, 34 - (2 if haut else 0))
        if k == 1:
            for sx in (-1, 1):
                t.peint(t.disque(30 + sx * 3, 37, 1.6), (240, 196, 150))
                t.peint(t.rect(30 + sx * 3 - 1.8, 36.6, 30 + sx * 3 + 1.8, 37.6), C.CONTOUR)
        img = t.image()
        titre_badge, quand, quoi = textes["credits"]
        C.texte(img, (w / 2, 30), titre_badge, C.police(24), remplissage=(255, 214, 90) if k == 0 else (255, 240, 170),
                bord=C.CONTOUR, epaisseur=2, ancre="mm", ombre=None)
        C.texte(img, (w / 2, 60), quand, C.police(15), remplissage=CREME_OU(k),
                bord=C.CONTOUR, epaisseur=2, ancre="mm", ombre=None)
        C.texte(img, (w / 2, 78), quoi, C.police(12), remplissage=(200, 210, 236),
                bord=C.CONTOUR, epaisseur=1, ancre="mm", ombre=None)
        frames.append(img)
    return C.planche_frames(frames, 2, w, h)


def CREME_OU(k):
    return C.CREME if k == 0 else (255, 255, 255)


def panneau(img, x0, y0, x1, y1, couleur=(36, 40, 64), alpha=0.86):
    t = C.Toile(img.width, img.height, ss=2)
    t.repere(0, 0)
    t.peint(t.rect(x0 - 3, y0 - 3, x1 + 3, y1 + 3, 18), C.CONTOUR, alpha)
    t.peint(t.rect(x0, y0, x1, y1, 16), couleur, alpha)
    t.peint(t.rect(x0, y0, x1, y1, 16) & ~t.rect(x0, y0, x1 - 2, y1 - 2, 16), C.clair(couleur, 0.4), alpha)
    img.alpha_composite(t.image())


def touche(img, x, y, texte, w=44, h=40):
    """A keyboard key cap with its label; boite() says where its outline
    lies."""
    t = C.Toile(w + 8, h + 8)
    t.repere(0, 0)
    t.peint(t.rect(2, 2, w + 6, h + 6, 8), C.CONTOUR)
    t.peint(t.rect(3, 3, w + 5, h + 5, 7), (150, 156, 176))
    t.peint(t.rect(4, 4, w + 2, h + 1, 6), (236, 238, 246))
    cap = t.image()
    C.texte(cap, ((w + 6) / 2, (h + 4) / 2), texte, C.police(22 if len(texte) < 3 else 15), remplissage=C.ENCRE,
            bord=(236, 238, 246), epaisseur=0, ancre="mm", ombre=None)
    img.alpha_composite(cap, (int(x), int(y)))


def herbe_2x1(ts):
    """Two cells of growth ground side by side, cut from the tileset by their
    neighbour masks (east, then west)."""
    import apercu
    table = apercu.table_tuiles()
    out = Image.new("RGBA", (64, 32), (0, 0, 0, 0))
    for i, m in enumerate(("4", "64")):
        out.alpha_composite(cadre(ts, 32, 32, table[("croissance", "-", m, "-")]), (32 * i, 0))
    return out


# The tutorial's two panels: the keys on the left, the rules on the right.
PANNEAU_TOUCHES = (28, 84, 468, 494)
PANNEAU_REGLES = (488, 84, 932, 494)
BORD_TOUCHES = 150     # the right edge of the key caps of a row
TEXTE_TOUCHES = 206    # where a row's words start
BOUTON_X = 178         # the centre of a row's gamepad button, between the two


def bouton_manette(img, cx, cy, nom):
    """A gamepad button: a round one with its letter in the colours pads
    give them, or a small pill for Start."""
    couleurs = {"A": (46, 178, 72), "X": (48, 112, 232), "Y": (250, 200, 36), "Start": (110, 116, 140)}
    c = couleurs[nom]
    t = C.Toile(img.width, img.height, ss=4)
    t.repere(0, 0)
    if nom == "Start":
        t.peint(t.rect(cx - 21, cy - 10, cx + 21, cy + 10, 10), C.CONTOUR)
        t.peint(t.rect(cx - 19.5, cy - 8.5, cx + 19.5, cy + 8.5, 8.5), c)
    else:
        t.peint(t.disque(cx, cy, 12), C.CONTOUR)
        t.peint(t.disque(cx, cy, 10.6), c)
        t.peint(t.disque(cx - 2.5, cy - 3, 5), C.clair(c, 0.35), 0.6)
    img.alpha_composite(t.image())
    f = C.police(11 if nom == "Start" else 15)
    C.texte(img, (cx, cy + 1), nom, f, remplissage=(255, 255, 255), bord=C.CONTOUR, epaisseur=1, ancre="mm",
            ombre=None)


def largeur_touche(cle):
    return 96 if len(cle) > 3 else (64 if len(cle) > 1 else 44)


def disposition_touches(textes):
    """Where the tutorial's keys go, without drawing anything: a list of
    ("touche", label, x, y, w, h) for a key cap (touche's arguments),
    ("bouton", name, cx, cy) for a gamepad button and ("mots", x, y, lines,
    small) for the words of a key."""
    elements = []
    # The arrows: two rows of caps, the lower one a gap clear of the row below.
    elements.append(("touche", "↑", 96, 124, 44, 36))
    for x, fleche in ((46, "←"), (96, "↓"), (146, "→")):
        elements.append(("touche", fleche, x, 168, 44, 36))
    rouler, manette = textes["rouler"]
    elements.append(("mots", TEXTE_TOUCHES, 168, (rouler,), False))
    elements.append(("mots", TEXTE_TOUCHES, 192, (manette,), True))
    # One row per key, its gamepad button between the cap and the words.
    y = 234
    for cle, bouton, lignes in textes["lignes"]:
        largeur = largeur_touche(cle)
        elements.append(("touche", cle, BORD_TOUCHES - largeur, y - 19, largeur, 30))
        if bouton:
            elements.append(("bouton", bouton, BOUTON_X, y))
        elements.append(("mots", TEXTE_TOUCHES, y, lignes, False))
        y += 44 if len(lignes) > 1 else 36
    # The short ones, two to a row.
    for i, (cle, sens) in enumerate(textes["grille"]):
        bord = BORD_TOUCHES + (i % 2) * 180
        ligne_y = y + (i // 2) * 36
        largeur = largeur_touche(cle)
        elements.append(("touche", cle, bord - largeur, ligne_y - 19, largeur, 30))
        elements.append(("mots", bord + 10, ligne_y, (sens,), False))
    return elements


def boite(element):
    """The box (x0, y0, x1, y1) that a key cap's outline or a gamepad button
    covers."""
    if element[0] == "touche":
        _, _, x, y, w, h = element
        return (x + 2, y + 2, x + w + 6, y + h + 6)
    _, nom, cx, cy = element
    rx, ry = (21, 10) if nom == "Start" else (12, 12)
    return (cx - rx, cy - ry, cx + rx, cy + ry)


def tutoriel(textes):
    img = sol_sable()
    img = vignette(img, 0.6)
    voile = Image.new("RGBA", (W, H), (20, 16, 30, 120))
    img.alpha_composite(voile)
    C.texte(img, (W // 2, 44), textes["comment"], C.police(44), remplissage=(255, 214, 90),
            bord=(60, 26, 40), epaisseur=4, ancre="mm")
    # the keys, on the left
    x0, y0, x1, y1 = PANNEAU_TOUCHES
    panneau(img, x0, y0, x1, y1)
    C.texte(img, ((x0 + x1) // 2, 110), textes["touches"], C.police(24), remplissage=(255, 240, 200), bord=C.CONTOUR,
            epaisseur=2, ancre="mm", ombre=None)
    f = C.police(17)
    petite = C.police(15)

    def mots(x, y, lignes, fonte=f):
        for k, ligne in enumerate(lignes):
            dy = (k - (len(lignes) - 1) / 2) * 19
            C.texte(img, (x, y + dy), ligne, fonte, remplissage=C.CREME, bord=C.CONTOUR, epaisseur=2, ancre="lm",
                    ombre=None)

    for element in disposition_touches(textes):
        if element[0] == "touche":
            _, cle, x, y, w, h = element
            touche(img, x, y, cle, w=w, h=h)
        elif element[0] == "bouton":
            _, nom, cx, cy = element
            bouton_manette(img, cx, cy, nom)
        else:
            _, x, y, lignes, est_petite = element
            mots(x, y, lignes, petite if est_petite else f)
    # the rules, on the right, each beside its own picture
    x0, y0, x1, y1 = PANNEAU_REGLES
    panneau(img, x0, y0, x1, y1)
    C.texte(img, ((x0 + x1) // 2, 110), textes["regles"], C.police(24), remplissage=(255, 240, 200), bord=C.CONTOUR,
            epaisseur=2, ancre="mm", ombre=None)
    ts = charge("tileset.png")
    e1 = charge("ennemi1.png")
    for i, (image, l1, l2) in enumerate(textes["les_regles"]):
        y = 150 + i * 57
        x = x0 + 24
        if image == "soldat":
            img.alpha_composite(cadre(e1, 60, 60, 24 + 1), (x - 6, y - 30))
        elif image == "herbe":
            img.alpha_composite(herbe_2x1(ts), (x - 8, y - 16))
        elif image == "tir":
            img.alpha_composite(cadre(e1, 60, 60, 96 + 1), (x - 10, y - 30))
        elif image == "trou":
            img.alpha_composite(cadre(ts, 32, 32, 80), (x + 8, y - 16))
        elif image == "clef":
            img.alpha_composite(cadre(charge("clef.png"), 30, 30, 0), (x - 4, y - 15))
            img.alpha_composite(cadre(charge("porte.png"), 30, 96, 0).crop((0, 30, 30, 66)), (x + 26, y - 18))
        elif image == "fin":
            b = cadre(charge("boule02.png"), 70, 70, 0)
            img.alpha_composite(b, (x - 8, y - 35))
        mots(x + 66, y, (l1, l2) if l2 else (l1,))
    # the way back, with the gamepad's button for Return beside it
    retour = C.police(20)
    C.texte(img, (W // 2 + 16, 519), textes["retour"], retour, remplissage=(255, 214, 90),
            bord=C.CONTOUR, epaisseur=3, ancre="mm")
    bouton_manette(img, W // 2 + 16 - retour.getlength(textes["retour"]) / 2 - 22, 519, "A")
    return img.convert("RGB").convert("RGBA")


def confettis(img, rng, nombre=140):
    """Paper bits in the four key colours and white, falling all over."""
    t = C.Toile(W, H, ss=2)
    t.repere(0, 0)
    couleurs = C.COULEURS_CLEFS + [(255, 255, 255), (250, 140, 200)]
    for _ in range(nombre):
        x, y = rng.uniform(0, W), rng.uniform(0, H * 0.62)
        a = rng.uniform(0, math.pi)
        L, l = rng.uniform(3, 6), rng.uniform(1.5, 2.5)
        c = couleurs[int(rng.integers(0, len(couleurs)))]
        dx, dy = math.cos(a) * L, math.sin(a) * L
        t.peint(t.capsule(x - dx, y - dy, x + dx, y + dy, l + 0.8), C.CONTOUR, 0.7)
        t.peint(t.capsule(x - dx, y - dy, x + dx, y + dy, l), c)
    img.alpha_composite(t.image())


def fin(textes):
    img = sol_sable()
    # a fortress freed: soldiers lie flat, the ball stands in the middle
    e = [charge("ennemi%d.png" % k) for k in (1, 2, 3)]
    sang = charge("sang.png")
    rng = np.random.default_rng(12)
    places = [(80, 300), (170, 420), (60, 440), (820, 300), (860, 430), (740, 450), (250, 470), (660, 470)]
    for i, (x, y) in enumerate(places):
        img.alpha_composite(cadre(sang, 60, 60, 3), (x, y))
        img.alpha_composite(cadre(e[i % 3], 60, 60, 128 + int(rng.integers(0, 8))), (x, y))
    img = vignette(img, 0.55)
    voile = Image.new("RGBA", (W, H), (30, 14, 40, 70))
    img.alpha_composite(voile)
    confettis(img, np.random.default_rng(77))
    # "Bravo !" in the title's candy letters
    bravo = titre_texte(130, textes["bravo"])
    img.alpha_composite(bravo, ((W - bravo.width) // 2, 36))
    C.texte(img, (W // 2, 250), textes["vaincus"][0], C.police(30), remplissage=C.CREME,
            bord=C.CONTOUR, epaisseur=3, ancre="mm")
    C.texte(img, (W // 2, 292), textes["vaincus"][1], C.police(30), remplissage=C.CREME,
            bord=C.CONTOUR, epaisseur=3, ancre="mm")
    # the plate where the game writes the play time
    x0, y0, x1, y1 = ZONE_TEMPS
    panneau(img, x0 - 40, y0 - 50, x1 + 40, y1 + 14, couleur=(40, 46, 78), alpha=0.95)
    C.texte(img, (W // 2, y0 - 26), textes["temps"], C.police(22), remplissage=(255, 214, 90),
            bord=C.CONTOUR, epaisseur=2, ancre="mm", ombre=None)
    t = C.Toile(W, H, ss=2)
    t.repere(0, 0)
    t.peint(t.rect(x0, y0, x1, y1, 6), (16, 18, 30))
    img.alpha_composite(t.image())
    b = charge("boule05.png")
    img.alpha_composite(charge("boule05s.png"), (445 - 6, 455 - 6))
    img.alpha_composite(cadre(b, 70, 70, 0), (445, 455))
    return img.convert("RGB").convert("RGBA")


def genere():
    for textes in TEXTES.values():
        d = textes["dossier"]
        C.sauve(titre(textes), d + "titre.png")
        C.sauve(credits(textes), d + "credits.png")
        C.sauve(menu(textes["jouer"]), d + "menu_jouer.png")
        C.sauve(menu(textes["tutoriel"]), d + "menu_tuto.png")
        C.sauve(tutoriel(textes), d + "tutorial.png")
        C.sauve(fin(textes), d + "fin.png")


if __name__ == "__main__":
    genere()
