// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

/* Loads each SVG given on the command line through SDL2_image (the loader the
 * game uses) and writes <file>.png next to the given output directory, so the
 * sprites can be compared with the rsvg-convert renders.
 *   cc sdl_check.c -o sdl_check $(sdl2-config --cflags --libs) -lSDL2_image
 *   ./sdl_check OUTDIR a.svg b.svg ...                                       */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv)
{
    int failed = 0;
    if (argc < 3) {
        fprintf(stderr, "usage: %s OUTDIR file.svg...\n", argv[0]);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        SDL_Surface *s = IMG_Load(argv[i]);
        if (!s) {
            fprintf(stderr, "%s: cannot load: %s\n", argv[i], IMG_GetError());
            failed = 1;
            continue;
        }
        char out[1024];
        const char *base = strrchr(argv[i], '/');
        snprintf(out, sizeof out, "%s/%s.png", argv[1], base ? base + 1 : argv[i]);
        if (IMG_SavePNG(s, out) != 0) {
            fprintf(stderr, "%s: cannot save %s: %s\n", argv[i], out, IMG_GetError());
            failed = 1;
        } else {
            printf("%s %dx%d\n", argv[i], s->w, s->h);
        }
        SDL_FreeSurface(s);
    }
    return failed;
}
