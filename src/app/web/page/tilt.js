const GRAVITY = 9.81;

/** Reports which way is down, in g and in the screen's axes, however the phone is held. */
export function watchTilt(isIos, report) {
  // Browsers give the push that holds the phone up, except on iOS, where they give the pull.
  const scale = (isIos ? 1 : -1) / GRAVITY;
  addEventListener('devicemotion', ({ accelerationIncludingGravity: device }) => {
    if (!device || device.x === null) return;
    const turn = ((screen.orientation?.angle ?? window.orientation ?? 0) * Math.PI) / 180;
    const [cos, sin] = [Math.cos(turn), Math.sin(turn)];
    report(scale * (device.x * cos - device.y * sin), scale * (device.x * sin + device.y * cos), scale * device.z);
  });

  // A browser that wants permission only lets a tap ask for it. One that finds the tap too weak is asked again.
  const ask = () => window.DeviceMotionEvent?.requestPermission?.().catch(askAtNextTap);
  const askAtNextTap = () => addEventListener('pointerup', ask, { once: true });
  askAtNextTap();
}
