// What every mesh shader knows of the view and its atmosphere. Colours are used as they are shown, without gamma.
layout(std140) uniform Scene {
    mat4 uWorldToClip;
    vec4 uEyeAndTime;
    vec4 uToSun;
    vec4 uSunLight;
    vec4 uSkyLight;
    vec4 uGroundLight;
    vec4 uZenith;
    vec4 uMidSky;
    vec4 uHorizon;
    vec4 uGround;
    vec4 uToHalo;
    vec4 uHalo;
    vec4 uFog;       // Slope and offset over the depth.
    vec4 uDissolve;  // The same.
    vec4 uHeadlight;
    vec4 uHeadlightPosition;
};

float saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

vec3 skyGradient(float height) {
    float low = 1.0 - saturate(height * 5.0);
    return mix(mix(uMidSky.rgb, uZenith.rgb, saturate(height * 2.2 - 0.25)), uHorizon.rgb, low * low);
}

vec3 skyColor(vec3 direction) {
    float nearHalo = saturate(dot(direction, uToHalo.xyz));
    return skyGradient(direction.y) + uHalo.rgb * (0.4 * pow(nearHalo, 6.0) + 0.6 * pow(nearHalo, 40.0));
}
