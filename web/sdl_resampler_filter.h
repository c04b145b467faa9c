/*
  Simple DirectMedia Layer
  Copyright (C) 1997-2023 Sam Lantinga <slouken@libsdl.org>

  This software is provided 'as-is', without any express or implied
  warranty.  In no event will the authors be held liable for any damages
  arising from the use of this software.

  Permission is granted to anyone to use this software for any purpose,
  including commercial applications, and to alter it and redistribute it
  freely, subject to the following restrictions:

  1. The origin of this software must not be misrepresented; you must not
     claim that you wrote the original software. If you use this software
     in a product, an acknowledgment in the product documentation would be
     appreciated but is not required.
  2. Altered source versions must be plainly marked as such, and must not be
     misrepresented as being the original software.
  3. This notice may not be removed or altered from any source distribution.
*/

/* ALTERED for the Partners browser build, which scripts/web-deps puts in place of SDL's
   src/audio/SDL_audio_resampler_filter.h: the resampler's two tables are made the first time
   SDL_ResampleAudio runs, by SDL's own build-scripts/gen_audio_resampler_filter.c code, instead
   of lying ready in the program, where they are 20 KB of the page's download that nothing
   compresses. The page opens its audio at the browser's own rate and never resamples. */

#define RESAMPLER_ZERO_CROSSINGS 5
#define RESAMPLER_BITS_PER_SAMPLE 16
#define RESAMPLER_SAMPLES_PER_ZERO_CROSSING (1 << ((RESAMPLER_BITS_PER_SAMPLE / 2) + 1))
#define RESAMPLER_FILTER_SIZE ((RESAMPLER_SAMPLES_PER_ZERO_CROSSING * RESAMPLER_ZERO_CROSSINGS) + 1)

static float ResamplerFilter[RESAMPLER_FILTER_SIZE];
static float ResamplerFilterDifference[RESAMPLER_FILTER_SIZE];

/* This is a "modified" bessel function, so you can't use POSIX j0() */
static double ResamplerBessel(const double x) {
    const double xdiv2 = x / 2.0;
    double i0 = 1.0f;
    double f = 1.0f;
    int i = 1;

    while (1) {
        const double diff = SDL_pow(xdiv2, i * 2) / SDL_pow(f, 2);
        if (diff < 1.0e-21f) {
            break;
        }
        i0 += diff;
        i++;
        f *= (double)i;
    }

    return i0;
}

/* build kaiser table with cardinal sine applied to it, and array of differences between elements.
 */
static void ResamplerKaiserAndSinc(float* table, float* diffs, const int tablelen,
                                   const double beta) {
    const int lenm1 = tablelen - 1;
    const int lenm1div2 = lenm1 / 2;
    const double bessel_beta = ResamplerBessel(beta);
    int i;

    table[0] = 1.0f;
    for (i = 1; i < tablelen; i++) {
        const double kaiser =
            ResamplerBessel(beta * SDL_sqrt(1.0 - SDL_pow(((i - lenm1) / 2.0) / lenm1div2, 2.0))) /
            bessel_beta;
        table[tablelen - i] = (float)kaiser;
    }

    for (i = 1; i < tablelen; i++) {
        const float x = (((float)i) / ((float)RESAMPLER_SAMPLES_PER_ZERO_CROSSING)) * ((float)M_PI);
        table[i] *= SDL_sinf(x) / x;
        diffs[i - 1] = table[i] - table[i - 1];
    }
    diffs[lenm1] = 0.0f;
}

/* Called by SDL_ResampleAudio (scripts/web-deps adds the call) before it reads the tables. */
static void PrepareResampleFilter(void) {
    static SDL_bool prepared = SDL_FALSE;
    /* if dB > 50, beta=(0.1102 * (dB - 8.7)), according to Matlab. */
    const double dB = 80.0;
    const double beta = 0.1102 * (dB - 8.7);
    if (!prepared) {
        ResamplerKaiserAndSinc(ResamplerFilter, ResamplerFilterDifference, RESAMPLER_FILTER_SIZE,
                               beta);
        prepared = SDL_TRUE;
    }
}
